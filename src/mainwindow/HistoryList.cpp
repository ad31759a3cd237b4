// The History list: the recently opened models, kept in the preference History.
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/ModelListPreferences.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

void MainWindow::AddHistory() {
    const qint64 direction = mainwindow::SortDirection();
    plistDict* root = store::preferences().root();
    if ((direction != 1 && direction != -1) || root == nullptr ||
        !root->Exists(QStringLiteral("History"))) {
        return;
    }
    plistDict* history = root->child(QStringLiteral("History"));
    if (!history->isArray()) {
        return;
    }
    const qint64 count = history->count();
    for (qint64 step = 0; step < count; ++step) {
        plistDict* element = history->index(direction == 1 ? step : count - 1 - step);
        if (element == nullptr) {
            continue;
        }
        const QString category = element->GetString(QStringLiteral("Category"));
        VXBuildModelDetails(category, element->GetInteger(QStringLiteral("Index")));
    }
}
