#pragma once

#include <QLabel>

namespace kit {

// A one-line label that ends its text with "…" where it would run past its own right
// edge or past the right edge of its parent. text() keeps the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // The width the text may take: the label's, cut at its parent's right edge.
    int visibleWidth() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kit
