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
            if (!loadedPages_.isEmpty() && watched->isWidgetType()) {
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
    QPointer<QWidget> page(window.ModelView);
    connect(
        window.ModelView, &kit::HTMLView::loadFinished, this,
        [this, page](bool ok) {
            if (ok) {
                loadedPages_.append(page);
            }
        },
        Qt::SingleShotConnection);
}

// The engine paints the page into a widget inside the view.
void ModelWindowProbe::widgetPainted(const QWidget& widget) {
    loadedPages_.removeAll(nullptr);
    for (qsizetype i = 0; i < loadedPages_.size(); ++i) {
        if (loadedPages_[i]->isAncestorOf(&widget)) {
            loadedPages_.removeAt(i);
            WriteProbeMoment("model-window");
            return;
        }
    }
}

}  // namespace program
