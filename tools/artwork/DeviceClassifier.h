#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "CatalogSources.h"

namespace artwork {

// The device kinds the model pictures are drawn in.
enum class DeviceKind {
    Desktop,
    AllInOne,
    Notebook,
    Tower,
    Compact,
    Phone,
    Tablet,
    Watch,
    MusicPlayer,
    Display,
    Printer,
    Scanner,
    Camera,
    Speaker,
    KeyboardMouse,
    BaseStation,
    Modem,
    Storage,
    Component,
    SoftwareBox,
    Headset,
    TvBox,
    HomeHub,
};

// Everything a drawing routine needs to know about one picture.
struct DeviceSpec {
    DeviceKind kind = DeviceKind::Component;
    QString variant;   // a finer look within the kind ("crt", "lamp", "mouse", ...)
    QColor body;       // main colour of the enclosure
    QColor accent;     // second colour (bands, trims, software themes)
    quint32 seed = 0;  // from the picture name: picks wallpapers and small details
    int year = 0;      // year of introduction, 0 when unknown
};

QString deviceKindName(DeviceKind kind);

// The look of a picture, from the record that names it and the colours it lists.
DeviceSpec classifyModel(const ModelSource& model, const QList<QColor>& colors,
                         const QString& pictureName);

// The default picture for a device the catalog does not know.
DeviceSpec newDeviceSpec();

}  // namespace artwork
