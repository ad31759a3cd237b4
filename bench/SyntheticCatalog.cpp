#include "SyntheticCatalog.h"

#include <plist/plist.h>

#include <QDir>
#include <QFile>

#include "catalogtool/CatalogBuilder.h"

namespace bench {
namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePlist(plist_t root, const QString& path) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(xml, length);
    }
    plist_to_xml_free(xml);
}

QString stringItem(plist_t dict, const char* key) {
    const char* text = plist_get_string_ptr(plist_dict_get_item(dict, key), nullptr);
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

void setString(plist_t dict, const char* key, const QString& value) {
    plist_dict_set_item(dict, key, plist_new_string(value.toUtf8().constData()));
}

// Copy number `copy` of a record: its UUID starts with the copy number instead.
plist_t copyOf(plist_t record, int copy) {
    plist_t twin = plist_copy(record);
    const QString uuid = stringItem(record, "UUID");
    setString(twin, "UUID", QString("%1").arg(copy, 8, 16, QChar('0')).toUpper() + uuid.mid(8));
    setString(twin, "ModelName", stringItem(record, "ModelName") + QString(" #%1").arg(copy));
    return twin;
}

void repeatModels(const QString& from, const QString& to, int scale) {
    const QByteArray xml = readFile(from);
    plist_t models = nullptr;
    plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &models);
    plist_t repeated = plist_new_array();
    const uint32_t count = plist_array_get_size(models);
    for (int copy = 0; copy < scale; ++copy) {
        for (uint32_t i = 0; i < count; ++i) {
            plist_t record = plist_array_get_item(models, i);
            plist_array_append_item(repeated,
                                    copy == 0 ? plist_copy(record) : copyOf(record, copy));
        }
    }
    writePlist(repeated, to);
    plist_free(repeated);
    plist_free(models);
}

}  // namespace

SyntheticCatalog::SyntheticCatalog(int scale) {
    writeSource(scale);
    catalogtool::CatalogBuilder builder(folder_.filePath("source"));
    builder.read();
    builder.write(resources());
}

void SyntheticCatalog::writeSource(int scale) const {
    const QDir shipped(QString::fromUtf8(VX_CATALOG_SOURCE));
    const QDir source(folder_.filePath("source"));
    source.mkpath("models");
    source.mkpath("data");
    for (const QString& name : QDir(shipped.filePath("data")).entryList(QDir::Files)) {
        QFile::copy(shipped.filePath("data/" + name), source.filePath("data/" + name));
    }
    for (const QString& name : QDir(shipped.filePath("models")).entryList(QDir::Files)) {
        repeatModels(shipped.filePath("models/" + name), source.filePath("models/" + name), scale);
    }
}

}  // namespace bench
