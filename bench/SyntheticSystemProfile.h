#pragma once

#include <QByteArray>

namespace bench {

// A System Information report of about the given size, shaped like a real one: hardware,
// network and software sections, a large applications section, and the bulk of the size
// in the log section that the import prunes.
QByteArray SyntheticSystemProfile(qint64 bytes);

}  // namespace bench
