#include "shell/ResourcePictures.h"

#include <QDir>

#include "platform/Folders.h"

QPixmap VellotrixIconLarge() {
    // Read again only when the Resources folder has changed.
    static QString loadedFrom;
    static QPixmap picture;
    const QString file = QDir(platform::Folders::resources()).filePath("VellotrixIconLarge.png");
    if (file != loadedFrom) {
        picture = QPixmap(file);
        loadedFrom = file;
    }
    return picture;
}
