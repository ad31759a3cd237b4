#include "shell/SidebarIcons.h"

#include <QFileInfo>
#include <QHash>
#include <array>

#include "platform/Folders.h"
#include "shell/InterfaceMethods.h"

namespace InfoWindowMethods {
namespace {

struct SidebarPicture {
    const char* tag;
    const char* doubleDensity;
    const char* normal;
};

constexpr std::array<SidebarPicture, 24> kSidebarPictures{{
    {"sb.allmodels", "VXSBAllModels2x", "VXSBAllModels"},
    {"sb.currentmodels", "VXSBCurrentModels2x", "VXSBCurrentModels"},
    {"sb.thismac", "SBIconThisMac", "SBIconThisMac"},
    {"sb.history", "VXSBHistory2x", "VXSBHistory"},
    {"sb.timeline", "VXSBTimeline2x", "VXSBTimeline"},
    {"sb.timeline.years", "VXSBTimelineYears2x", "VXSBTimelineYears"},
    {"sb.desktops", "VXSBDesktops2x", "VXSBDesktops"},
    {"sb.notebooks", "VXSBNotebooks2x", "VXSBNotebooks"},
    {"sb.devices", "VXSBDevices2x", "VXSBDevices"},
    {"sb.peripherals", "VXSBDisplays2x", "VXSBDisplays"},
    {"sb.servers", "VXSBServers2x", "VXSBServers"},
    {"sb.software", "VXSBSoftware2x", "VXSBSoftware"},
    {"sb.category", "SBIconFolder", "SBIconFolder"},
    {"sb.smartcategory", "SBIconSmartFolder", "SBIconSmartFolder"},
    {"sb.mm", "SBIconThisMac", "SBIconThisMac"},
    {"sb.mm.green", "Supported", "Supported"},
    {"sb.mm.yellow", "Vintage", "Vintage"},
    {"sb.mm.red", "Obsolete", "Obsolete"},
    {"sb.mm.archive", "MMSBArchive2x", "MMSBArchive"},
    {"sb.spec", "SpecificationEntry2x", "SpecificationEntry"},
    {"sb.contact", "ContactCard2x", "ContactCard"},
    {"sb.web", "LinkWeb2x", "LinkWeb2x"},
    {"sb.document", "LinkDocument2x", "LinkDocument2x"},
    {"sb.folder", "SBIconFolder", "SBIconFolder"},
}};

const QImage* systemPicture(QLatin1String name) {
    if (name == QLatin1String("SBIconFolder")) {
        return &InterfaceMethods::SBIconFolder;
    }
    if (name == QLatin1String("SBIconSmartFolder")) {
        return &InterfaceMethods::SBIconSmartFolder;
    }
    if (name == QLatin1String("SBIconThisMac")) {
        return &InterfaceMethods::SBIconThisMac;
    }
    return nullptr;
}

QString shippedFileName(QLatin1String name) {
    if (name == QLatin1String("MMSBArchive2x")) {
        return QStringLiteral("MMSBArchive@2x.png");
    }
    return name + QStringLiteral(".png");
}

// Opened once and kept; a picture that failed to open is tried again next time.
QPixmap shippedPicture(QLatin1String name) {
    static QHash<QLatin1String, QPixmap> opened;
    const auto found = opened.constFind(name);
    if (found != opened.constEnd()) {
        return *found;
    }
    const QString path = platform::Folders::resources() + QLatin1Char('/') + shippedFileName(name);
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QPixmap picture(path);
    if (!picture.isNull()) {
        opened.insert(name, picture);
    }
    return picture;
}

}  // namespace

QPixmap SidebarIcons(const QString& tag, bool doubleDensity) {
    for (const SidebarPicture& row : kSidebarPictures) {
        if (tag.compare(QLatin1String(row.tag), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QLatin1String name(doubleDensity ? row.doubleDensity : row.normal);
        if (const QImage* system = systemPicture(name)) {
            return QPixmap::fromImage(*system);
        }
        return shippedPicture(name);
    }
    return {};
}

}  // namespace InfoWindowMethods
