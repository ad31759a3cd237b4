#pragma once

#include <QColor>
#include <QWidget>

// A rounded group panel: a rounded rectangle with a border and a fill, inside which
// other controls lie.
class VXContentPanel2 : public QWidget {
    Q_OBJECT

  public:
    explicit VXContentPanel2(QWidget* parent = nullptr);

    void setCorner(int width, int height);
    void setBorderThickness(int thickness) { borderThickness_ = thickness; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return borderColor_; }
    void setFillColor(const QColor& color);
    QColor fillColor() const { return fillColor_; }

    // The colours of the current appearance.
    void AppearanceMode();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int cornerWidth_ = 12;
    int cornerHeight_ = 12;
    int borderThickness_ = 1;
    QColor borderColor_;
    QColor fillColor_;
};
