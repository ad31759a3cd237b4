#include "program/ModelWindowProbe.h"

#include <QEvent>

#include "modelwindow/ModelWindow.h"
#include "program/ProbeOutput.h"

namespace program {

bool ModelWindowProbe::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (auto* window = qobject_cast<ModelWindow*>(watched)) {
                windowShown(*window);
            }
            break;
        case QEvent::Hide:
            if (qobject_cast<ModelWindow*>(watched) != nullptr) {
                WriteProbeMoment("model-window-closed");
            }
            break;
        case QEvent::Paint:
            if (!firstPages_.isEmpty() && watched->isWidgetType()) {
                widgetPainted(*static_cast<QWidget*>(watched));
            }
            break;
        default:
            break;
    }
    return false;
}

void ModelWindowProbe::windowShown(ModelWindow& window) {
    shownWindows_.removeAll(nullptr);
    if (shownWindows_.contains(&window)) {
        return;
    }
    shownWindows_.append(&window);
    QPointer<QWidget> view(window.ModelView);
    connect(
        window.ModelView, &kit::HTMLView::loadStarted, this,
        [this, view] { firstPages_.append({view}); }, Qt::SingleShotConnection);
    connect(
        window.ModelView, &kit::HTMLView::loadFinished, this,
        [this, view](bool ok) {
            if (ok) {
                pageLoaded(view);
            }
        },
        Qt::SingleShotConnection);
}

// The engine paints the page into a widget inside the view. A frame may reach the screen
// before the engine reports the load finished, or after.
void ModelWindowProbe::widgetPainted(const QWidget& widget) {
    firstPages_.removeIf([](const FirstPage& page) { return page.view == nullptr; });
    for (qsizetype i = 0; i < firstPages_.size(); ++i) {
        if (firstPages_[i].view != nullptr && firstPages_[i].view->isAncestorOf(&widget)) {
            firstPages_[i].painted = true;
            writeIfShown(i);
            return;
        }
    }
}

void ModelWindowProbe::pageLoaded(const QWidget* view) {
    for (qsizetype i = 0; i < firstPages_.size(); ++i) {
        if (firstPages_[i].view == view) {
            firstPages_[i].loaded = true;
            writeIfShown(i);
            return;
        }
    }
}

void ModelWindowProbe::writeIfShown(qsizetype page) {
    if (firstPages_[page].painted && firstPages_[page].loaded) {
        firstPages_.removeAt(page);
        WriteProbeMoment("model-window");
    }
}

}  // namespace program
