#include "app/WindowTabHost.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

#include "app/macOSTabbing.h"
#include "kit/Window.h"

namespace app {

WindowTabHost* WindowTabHost::of(const QWidget* window) {
    for (QWidget* above = window != nullptr ? window->parentWidget() : nullptr; above != nullptr;
         above = above->parentWidget()) {
        if (auto* host = qobject_cast<WindowTabHost*>(above)) {
            return host;
        }
    }
    return nullptr;
}

WindowTabHost* WindowTabHost::around(kit::Window* window) {
    const QPoint place = window->pos();
    const QSize size = window->size();
    auto* host = new WindowTabHost;
    host->insertWindow(window, nullptr, macOSTabbing::NSWindowAbove);
    host->move(place);
    host->show();
    host->fitTabsTo(size);
    return host;
}

WindowTabHost::WindowTabHost() : QTabWidget(nullptr), newTabButton_(new QToolButton(this)) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setDocumentMode(true);
    setTabsClosable(true);
    setMovable(true);
    newTabButton_->setText(QStringLiteral("+"));
    newTabButton_->setAutoRaise(true);
    newTabButton_->setToolTip(tr("New Tab"));
    setCornerWidget(newTabButton_, Qt::TopRightCorner);
    connect(newTabButton_, &QToolButton::clicked, this, &WindowTabHost::newTabButton_Action);
    connect(this, &QTabWidget::currentChanged, this, &WindowTabHost::currentTabChanged);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (QWidget* tab = widget(index)) {
            tab->close();
        }
    });
}

void WindowTabHost::insertWindow(kit::Window* window, kit::Window* beside, int ordering) {
    const QSize tabSize = count() > 0 ? currentWidget()->size() : window->size();
    const int besideAt = beside != nullptr ? indexOf(beside) : -1;
    int position = count();
    if (besideAt >= 0) {
        position = ordering == macOSTabbing::NSWindowBelow ? besideAt : besideAt + 1;
    }
    window->installEventFilter(this);
    connect(window, &kit::Window::Close, this, [this, tab = QPointer<kit::Window>(window)] {
        if (tab) {
            removeTab(indexOf(tab));
        }
    });
    insertTab(position, window, window->windowTitle());
    setCurrentIndex(position);
    if (isVisible()) {
        fitTabsTo(tabSize);
    }
}

void WindowTabHost::fitTabsTo(const QSize& tabSize) {
    QWidget* tab = currentWidget();
    if (tab == nullptr) {
        return;
    }
    resize(tabSize + (size() - tab->size()));
}

void WindowTabHost::currentTabChanged() {
    QWidget* tab = currentWidget();
    setWindowTitle(tab != nullptr ? tab->windowTitle() : QString());
    newTabButton_->setVisible(
        macOSTabbingSupport::respondsTo(tab, QString::fromLatin1(macOSTabbing::kNewWindowForTab)));
}

void WindowTabHost::newTabButton_Action() {
    macOSTabbingSupport::sendMessage(currentWidget(),
                                     QString::fromLatin1(macOSTabbing::kNewWindowForTab));
}

bool WindowTabHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange) {
        if (auto* tab = qobject_cast<QWidget*>(watched); tab != nullptr && indexOf(tab) >= 0) {
            setTabText(indexOf(tab), tab->windowTitle());
            if (tab == currentWidget()) {
                setWindowTitle(tab->windowTitle());
            }
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// The tabs are no windows of their own, so the host tells the shown one that it became
// the active window.
void WindowTabHost::changeEvent(QEvent* event) {
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && currentWidget() != nullptr) {
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(currentWidget(), &activation);
    }
}

void WindowTabHost::closeEvent(QCloseEvent* event) {
    for (int i = count() - 1; i >= 0; --i) {
        widget(i)->close();
    }
    if (count() > 0) {
        event->ignore();
        return;
    }
    QTabWidget::closeEvent(event);
}

void WindowTabHost::tabRemoved(int index) {
    QTabWidget::tabRemoved(index);
    if (count() == 0) {
        deleteLater();
    }
}

}  // namespace app
