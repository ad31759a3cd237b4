#include "mainwindow/VisualEffectView.h"

#include <QEvent>
#include <QPainter>

#include "shell/SystemColors.h"

VisualEffectView::VisualEffectView(Material material, Blending blending, QWidget* parent)
    : QWidget(parent), material_(material), blending_(blending) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, parent->width(), parent->height());
    parent->installEventFilter(this);
}

bool VisualEffectView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    }
    return QWidget::eventFilter(watched, event);
}

void VisualEffectView::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), tint());
}

QColor VisualEffectView::tint() const {
    const bool dark = shell::isDarkAppearance();
    switch (material_) {
        case Material::Dark:
            return QColor(30, 30, 32, 235);
        case Material::Titlebar:
            return dark ? QColor(44, 44, 46, 235) : QColor(246, 246, 246, 235);
        case Material::Sidebar:
            return dark ? QColor(38, 38, 40, 225) : QColor(232, 232, 234, 225);
        case Material::HUDWindow:
            return QColor(20, 20, 22, 200);
        case Material::Menu:
        case Material::UnderWindow:
            break;
    }
    return dark ? QColor(30, 30, 30, 220) : QColor(236, 236, 236, 220);
}
