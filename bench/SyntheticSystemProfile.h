#pragma once

#include <QByteArray>

namespace bench {

// A System Information report of about the given size, shaped like a real one: hardware,
// network and software sections, a large applications section, and the bulk of the size
// in the log section that the import prunes.
QByteArray SyntheticSystemProfile(qint64 bytes);

// A report of about the given size made of many small sections: one hardware section, then
// network, log, software and sync-services sections of a few items each, over and over, so
// that half of the sections are ones the import prunes.
QByteArray SyntheticManySectionsProfile(qint64 bytes);

// A report of about the given size made of a real report's sections: the hardware section
// of the sample Mac mini report, then its network, log, software and sync-services
// sections over and over, so that a quarter of the sections are log sections.
QByteArray SyntheticMacMiniProfile(qint64 bytes);

}  // namespace bench
