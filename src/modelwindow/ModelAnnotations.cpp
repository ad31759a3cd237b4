#include "modelwindow/ModelAnnotations.h"

#include "app/Application.h"
#include "store/plist.h"
#include "store/plistDict.h"

plistDict* modelAnnotations(const QString& modelUUID) {
    if (!App().resources) {
        return nullptr;
    }
    return App().resources->root()->child(QStringLiteral("ModelData"))->child(modelUUID);
}
