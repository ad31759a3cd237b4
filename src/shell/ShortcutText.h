#pragma once

#include <QKeySequence>
#include <QString>

// Menu shortcuts as the menu bar writes them: "Cmd+", then optionally "Shift+" or
// "Option+", then the key ("Cmd+Shift+N", "Cmd+Option+1", "Cmd+,"). Command is the
// Control key here (Qt maps it back to Command on macOS) and Option is Alt.
namespace ShortcutText {

// The key sequence; an empty one for empty or unreadable text.
QKeySequence keySequence(const QString& shortcut);

}  // namespace ShortcutText
