#pragma once

#include <QLineEdit>
#include <QStringList>

// A one-line field that completes what the user types from its list of words: once the
// text begins a word (letter case ignored), the field shows the whole word with the part
// not typed selected. After Backspace it completes nothing until another key is pressed.
class AutoComplete : public QLineEdit {
    Q_OBJECT

  public:
    explicit AutoComplete(QWidget* parent = nullptr);

    // The candidates, searched in list order; the owning window fills and sorts them.
    QStringList Words;
    // Set while the last key pressed in the field was Backspace.
    bool Suppress = false;

    void Event_TextChange();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool completing_ = false;
};

// The index of the first word that begins with the text (letter case ignored); -1 when the
// text is empty or no word does.
qsizetype FirstCompletion(const QStringList& words, const QString& text);
