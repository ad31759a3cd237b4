#pragma once

#include <QPainter>
#include <QWidget>

namespace kit {

// A transparent control that its owner draws in Paint, with an anti-aliased painter.
class Canvas : public QWidget {
    Q_OBJECT

  public:
    explicit Canvas(QWidget* parent = nullptr);

  signals:
    void Paint(QPainter& g);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kit
