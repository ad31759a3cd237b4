#include "store/CatalogPictures.h"

#include <QFileInfo>
#include <QWidget>

#include "platform/Folders.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/PlainFileName.h"
#include "store/plist.h"

namespace InfoWindowMethods {
namespace {

QString imagesFolder() {
    return platform::Folders::resources() + QStringLiteral("/Images");
}

QPixmap openPicture(const QString& folder, const QString& name) {
    if (!IsPlainFileName(name)) {
        return {};
    }
    const QString path = folder + QLatin1Char('/') + name;
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    return QPixmap(path);
}

bool currentDisplayRetina(QWidget* window) {
    const bool retina = seams::registry().CurrentDisplayRetina(window);
    appServices().GlobalUseRetinaGraphics = retina;
    return retina;
}

}  // namespace

QPixmap IWLoadGraphics(const QString& kind, const QString& name) {
    if (kind.compare(QLatin1String("Icon"), Qt::CaseInsensitive) == 0) {
        return openPicture(imagesFolder() + QStringLiteral("/Models128"), name);
    }
    if (kind.compare(QLatin1String("Image"), Qt::CaseInsensitive) == 0) {
        return openPicture(imagesFolder(), name);
    }
    return {};
}

QPixmap IWLoadCurrencyFlag(QWidget* window) {
    plist* prefs = appServices().prefs;
    if (prefs == nullptr) {
        return {};
    }
    const QString code =
        prefs->root()->GetString(QStringLiteral("Currency"), QStringLiteral("USD"));
    const QString folder =
        currentDisplayRetina(window) ? QStringLiteral("/Flags32") : QStringLiteral("/Flags16");
    return openPicture(imagesFolder() + folder, code + QStringLiteral(".png"));
}

}  // namespace InfoWindowMethods
