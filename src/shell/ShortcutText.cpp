#include "shell/ShortcutText.h"

#include <QStringList>

#include "store/plistText.h"

namespace ShortcutText {
namespace {

struct Modifier {
    const char* written;
    const char* portable;
};

constexpr Modifier modifiers[] = {{"Cmd", "Ctrl"}, {"Shift", "Shift"}, {"Option", "Alt"}};

// The portable name of a modifier word, or empty when the word is none.
QString portableModifier(const QString& word) {
    for (const Modifier& modifier : modifiers) {
        if (plistText::EqualsIgnoringCase(word, QLatin1String(modifier.written))) {
            return QLatin1String(modifier.portable);
        }
    }
    return {};
}

}  // namespace

QKeySequence keySequence(const QString& shortcut) {
    // The key is whatever follows the last "+" of the modifiers, so "Cmd++" would keep "+".
    QStringList portable;
    qsizetype start = 0;
    while (true) {
        const qsizetype plus = shortcut.indexOf(QLatin1Char('+'), start);
        if (plus <= start) {
            break;
        }
        const QString modifier = portableModifier(shortcut.mid(start, plus - start));
        if (modifier.isEmpty()) {
            break;
        }
        portable << modifier;
        start = plus + 1;
    }
    const QString key = shortcut.mid(start);
    if (key.isEmpty() || portable.isEmpty()) {
        return {};
    }
    portable << key.toUpper();
    const QKeySequence sequence =
        QKeySequence::fromString(portable.join(QLatin1Char('+')), QKeySequence::PortableText);
    const bool oneKnownKey = sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown;
    return oneKnownKey ? sequence : QKeySequence();
}

}  // namespace ShortcutText
