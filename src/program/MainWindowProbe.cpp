#include "program/MainWindowProbe.h"

#include <QEvent>
#include <QWindow>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelList.h"
#include "mainwindow/NSToolbarMain.h"
#include "program/ProbeOutput.h"

namespace program {
namespace {

QWidget* searchField(const MainWindow& window) {
    return window.MainToolbar != nullptr ? window.MainToolbar->SearchField : nullptr;
}

// In the screen's pixels, which is what input sent from outside the program uses.
QList<qint64> screenPoint(const QWidget& widget, QPoint local) {
    const QPoint point = widget.mapToGlobal(local) * widget.devicePixelRatioF();
    return {point.x(), point.y()};
}

QList<qint64> rowCentre(const kit::ListBox& list, int row) {
    int column = 0;
    while (column < list.columnCount() - 1 && list.isColumnHidden(column)) {
        ++column;
    }
    const QRect cell = list.visualRect(list.model()->index(row, column));
    return screenPoint(*list.viewport(), cell.center());
}

}  // namespace

bool MainWindowProbe::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Expose && type != QEvent::Paint && type != QEvent::EnabledChange &&
        type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::WindowActivate &&
        type != QEvent::WindowDeactivate) {
        return false;
    }
    MainWindow* window = MainWindow::ExistingInstance();
    if (window == nullptr) {
        return false;
    }
    if (type == QEvent::Expose) {
        if (!mapped_ && watched == window->windowHandle() && window->windowHandle()->isExposed()) {
            mapped_ = true;
            WriteProbeMoment("mapped");
        }
    } else if (type == QEvent::Paint) {
        if (watched == window->mlist->viewport()) {
            listPainted(*window);
        }
    } else if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) {
        if (watched == window) {
            WriteProbeMoment(type == QEvent::WindowActivate ? "main-window-active"
                                                            : "main-window-inactive");
        }
    } else if (watched == searchField(*window)) {
        if (type == QEvent::EnabledChange) {
            writeLayoutOnceReady(*window);
        } else {
            WriteProbeMoment(type == QEvent::FocusIn ? "search-focused" : "search-unfocused");
        }
    }
    return false;
}

void MainWindowProbe::listPainted(MainWindow& window) {
    if (searched_) {
        searched_ = false;
        WriteProbeMoment("search");
    } else if (!filled_ && window.mlist->rowCount() > 0) {
        filled_ = true;
        WriteProbeMoment("filled");
        if (window.MainToolbar != nullptr) {
            connect(window.MainToolbar->SearchField, &kit::SearchField::Action, this,
                    [this] { searched_ = true; });
        }
        writeLayoutOnceReady(window);
    }
}

// "layout X1 Y1 X2 Y2 SX SY": the centres of the list's first two rows and of the search
// field, once the list is filled and the field enabled.
void MainWindowProbe::writeLayoutOnceReady(MainWindow& window) {
    const QWidget* field = searchField(window);
    if (layoutWritten_ || !filled_ || field == nullptr || !field->isEnabled()) {
        return;
    }
    layoutWritten_ = true;
    const kit::ListBox& list = *window.mlist;
    WriteProbeLine("layout", rowCentre(list, 0) +
                                 rowCentre(list, std::min(1, list.rowCount() - 1)) +
                                 screenPoint(*field, field->rect().center()));
}

}  // namespace program
