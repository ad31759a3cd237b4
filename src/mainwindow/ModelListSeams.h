#pragma once

#include <QString>
#include <functional>

namespace mainwindow {

// Temporary seam: what the model list calls of the application object that is not built
// yet, by their names there. The application core fills these in; until
// then an unset slot does nothing. Catalog models open through appServices().OpenInfoWindow.
struct ModelListSeams {
    // App.ApplyLabels(label): checks the label's item of the colour-label submenu.
    std::function<void(int label)> ApplyLabels;
    // App.OpenMyModelWindow(entry UUID, entry index).
    std::function<void(const QString& entryUUID, qint64 entryIndex)> OpenMyModelWindow;
};

ModelListSeams& modelListSeams();

}  // namespace mainwindow
