#pragma once

#include <QWidget>

// A translucent background that fills its parent and follows its size: the title-bar
// band, the sidebar and the empty-state page draw their material through it. Blending
// within the window, it blurs and darkens what the window shows beneath its parent.
class VisualEffectView : public QWidget {
    Q_OBJECT

  public:
    enum class Material {
        Dark = 2,
        Titlebar = 3,
        Menu = 5,
        Sidebar = 7,
        HUDWindow = 13,
        UnderWindow = 21
    };
    enum class Blending { BehindWindow = 0, WithinWindow = 1 };

    VisualEffectView(Material material, Blending blending, QWidget* parent);

    Material material() const { return material_; }
    Blending blending() const { return blending_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor tint() const;
    QImage backdrop() const;
    QImage blurredBackdrop() const;
    QColor withinWindowTint() const;

    Material material_;
    Blending blending_;
};
