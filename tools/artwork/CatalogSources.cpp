#include "CatalogSources.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

#include "PropertyListReader.h"

namespace artwork {
namespace {

QString text(const QVariantMap& record, const QString& key) {
    return record.value(key).toString().trimmed();
}

ModelSource modelFrom(const QString& category, const QVariantMap& record) {
    ModelSource model;
    model.category = category;
    model.modelName = text(record, "ModelName");
    model.iconName = text(record, "AppleFileIcon");
    model.imageName = text(record, "Image");
    model.type = text(record, "Type");
    model.templateFile = text(record, "TemplateFile");
    model.startupChime = text(record, "StartupChime");
    model.deathChime = text(record, "DeathChime");
    model.supportStatus = text(record, "SupportStatus");
    model.introduction = text(record, "Introduction");
    for (const QVariant& id : record.value("ColorValue").toList()) {
        model.colorIds.append(id.toString());
    }
    return model;
}

void readModels(const QDir& folder, CatalogSources& sources) {
    const QStringList files = folder.entryList({"*.plist"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QString error;
        const QVariant root = readPropertyList(folder.filePath(file), &error);
        if (!root.isValid()) {
            sources.problems.append(folder.filePath(file) + ": " + error);
            continue;
        }
        const QString category = QFileInfo(file).completeBaseName();
        for (const QVariant& record : root.toList()) {
            sources.models.append(modelFrom(category, record.toMap()));
        }
    }
}

void readColors(const QDir& folder, CatalogSources& sources) {
    const QStringList files = folder.entryList({"*.plist"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QString error;
        const QVariant root = readPropertyList(folder.filePath(file), &error);
        if (!root.isValid()) {
            sources.problems.append(folder.filePath(file) + ": " + error);
            continue;
        }
        const QVariantMap table = root.toMap().value("ColorDetails").toMap();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const QColor color(QLatin1Char('#') + it.value().toMap().value("Value").toString());
            if (color.isValid()) {
                sources.colors.insert(it.key(), color);
            }
        }
    }
}

}  // namespace

QList<QColor> CatalogSources::colorsOf(const ModelSource& model) const {
    QList<QColor> result;
    for (const QString& id : model.colorIds) {
        if (colors.contains(id)) {
            result.append(colors.value(id));
        }
    }
    return result;
}

CatalogSources readCatalogSources(const QStringList& folders) {
    CatalogSources sources;
    for (const QString& path : folders) {
        const QDir root(path);
        readColors(QDir(root.filePath("data")), sources);
        readModels(QDir(root.filePath("models")), sources);
    }
    return sources;
}

}  // namespace artwork
