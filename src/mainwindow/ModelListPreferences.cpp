#include "mainwindow/ModelListPreferences.h"

#include "mymodels/UserDataHost.h"
#include "store/Preferences.h"

namespace mainwindow {

QString IconPreviewSize() {
    return store::preferences().string(QStringLiteral("ModelIconPreviewSize"),
                                       QStringLiteral("Large"));
}

qint64 SortDirection() {
    return store::preferences().integer(QStringLiteral("SortDirection"), 1);
}

plist* Annotations() {
    return mymodels::userDataHost().resources.get();
}

}  // namespace mainwindow
