#include "mainwindow/VisualEffectView.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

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
    if (blending_ == Blending::WithinWindow) {
        g.drawImage(rect(), blurredBackdrop());
        g.fillRect(rect(), withinWindowTint());
        return;
    }
    g.fillRect(rect(), tint());
}

// What the window shows beneath the view: the siblings of its parent that lie below the
// parent, drawn at the view's place.
QImage VisualEffectView::backdrop() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QWidget* host = parentWidget();
    const QWidget* container = host->parentWidget();
    if (container == nullptr) {
        return image;
    }
    const QPoint viewOrigin = mapTo(container, QPoint(0, 0));
    const QRect viewArea(viewOrigin, size());
    QPainter painter(&image);
    for (QObject* child : container->children()) {
        if (child == host) {
            break;
        }
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || !sibling->isVisible() || sibling->isWindow() ||
            !sibling->geometry().intersects(viewArea)) {
            continue;
        }
        sibling->render(&painter, sibling->pos() - viewOrigin, QRegion(), QWidget::DrawChildren);
    }
    return image;
}

// A soft blur: the backdrop shrunk to a sixth and smoothly grown again.
QImage VisualEffectView::blurredBackdrop() const {
    const QImage sharp = backdrop();
    if (sharp.isNull()) {
        return sharp;
    }
    const QSize small(std::max(1, sharp.width() / 6), std::max(1, sharp.height() / 6));
    return sharp.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Within the window the dark material darkens what it blurs without hiding it.
QColor VisualEffectView::withinWindowTint() const {
    QColor color = tint();
    if (material_ == Material::Dark) {
        color.setAlpha(120);
    }
    return color;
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
