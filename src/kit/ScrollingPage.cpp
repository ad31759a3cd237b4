#include "kit/ScrollingPage.h"

#include <QApplication>
#include <QScrollBar>

namespace kit {
namespace {

// Room kept around a control scrolled into view.
constexpr int kFocusMargin = 8;

}  // namespace

ScrollingPage::ScrollingPage(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setWidget(page);
    page->setAutoFillBackground(false);  // the window's background shows through
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { showFocused(focused); });
}

int ScrollingPage::scrollBarExtent() const {
    return verticalScrollBar()->sizeHint().width();
}

void ScrollingPage::showFocused(QWidget* focused) {
    if (focused != nullptr && widget() != nullptr && widget()->isAncestorOf(focused)) {
        ensureWidgetVisible(focused, kFocusMargin, kFocusMargin);
    }
}

}  // namespace kit
