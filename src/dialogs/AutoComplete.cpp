#include "dialogs/AutoComplete.h"

#include <QKeyEvent>

AutoComplete::AutoComplete(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &AutoComplete::Event_TextChange);
}

void AutoComplete::keyPressEvent(QKeyEvent* event) {
    Suppress = event->key() == Qt::Key_Backspace;
    QLineEdit::keyPressEvent(event);
}

// The completion's own change of the text runs this again; that run changes nothing.
void AutoComplete::Event_TextChange() {
    if (completing_ || Suppress) {
        return;
    }
    const QString typed = text();
    const qsizetype match = FirstCompletion(Words, typed);
    if (match < 0) {
        return;
    }
    completing_ = true;
    setText(Words[match]);
    setSelection(int(typed.size()), int(text().size() - typed.size()));
    completing_ = false;
}

qsizetype FirstCompletion(const QStringList& words, const QString& text) {
    if (text.isEmpty()) {
        return -1;
    }
    const QString typed = text.toLower();
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].size() >= text.size() && words[i].first(text.size()).toLower() == typed) {
            return i;
        }
    }
    return -1;
}
