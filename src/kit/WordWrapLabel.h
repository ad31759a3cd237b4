#pragma once

#include <QLabel>

namespace kit {

// A label whose wrapped text breaks at spaces only: a hyphenated word such as "15-inch"
// stays whole on its line. text() keeps the text as given.
class WordWrapLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The text with a word joiner after every hyphen inside a word, so that no line breaks there.
QString joinedAtHyphens(const QString& text);

}  // namespace kit
