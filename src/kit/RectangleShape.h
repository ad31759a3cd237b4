#pragma once

#include <QColor>
#include <QWidget>

namespace kit {

// A filled rectangle with rounded corners and an optional border, drawn over its whole
// area; corner arcs as wide and high as the widget make its ends half circles.
class RectangleShape : public QWidget {
    Q_OBJECT

  public:
    explicit RectangleShape(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return border_; }
    // 0 draws no border.
    void setBorderWidth(int width);
    void setCornerSize(const QSize& size);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_{Qt::white};
    QColor border_{Qt::black};
    int borderWidth_ = 1;
    QSize corner_{0, 0};
};

}  // namespace kit
