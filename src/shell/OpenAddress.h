#pragma once

#include <QUrl>

namespace shell {

// Hands a web address to the desktop's program for it. When no program takes it, the user
// is told so, as for a link in the notes. True when the address was opened.
bool openWebAddress(const QUrl& address);

}  // namespace shell
