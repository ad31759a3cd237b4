#include "SyntheticCatalog.h"

#include <plist/plist.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "catalogtool/CatalogBuilder.h"
#include "store/CatalogCategories.h"

namespace bench {
namespace {

void setText(plist_t dict, const char* key, const QString& value) {
    plist_dict_set_item(dict, key, plist_new_string(value.toUtf8().constData()));
}

// A record about the size of a real one: some sixty keys of specification text.
plist_t makeRecord(int number) {
    plist_t record = plist_new_dict();
    setText(record, "UUID",
            QString("%1-2476-46DD-9F3A-%2")
                .arg(number, 8, 16, QChar('0'))
                .arg(number, 12, 16, QChar('0'))
                .toUpper());
    setText(record, "ModelName",
            QString("Synthetic Model %1 (14-inch, 20%2)")
                .arg(number)
                .arg(number % 25, 2, 10, QChar('0')));
    setText(record, "AppleFileIcon", QString("synthetic-%1.png").arg(number));
    setText(record, "Image", QString("synthetic-%1.png").arg(number));
    setText(record, "Introduction",
            QString("October %1, %2").arg(1 + number % 28).arg(1976 + number % 50));
    setText(record, "MachID", QString("Synthetic%1,%2").arg(number / 10).arg(number % 10));
    plist_dict_set_item(record, "SortDate",
                        plist_new_uint(19760000 + static_cast<uint64_t>(number)));
    plist_dict_set_item(record, "AppleCurrentModel", plist_new_bool(number % 7 == 0));
    for (int key = 0; key < 50; ++key) {
        setText(record, QString("Specification%1").arg(key).toUtf8().constData(),
                QString("Value %1 of model %2 with some descriptive text & units")
                    .arg(key)
                    .arg(number));
    }
    plist_t colors = plist_new_array();
    for (int color = 0; color < 4; ++color) {
        plist_array_append_item(
            colors, plist_new_string(QString("color-%1").arg(color).toUtf8().constData()));
    }
    plist_dict_set_item(record, "ColorValue", colors);
    plist_t history = plist_new_dict();
    setText(history, "HistoryText",
            QString("A history of model %1, a few sentences long. ").repeated(4).arg(number));
    setText(history, "HistoryTextCredit", "Vellotrix");
    plist_dict_set_item(record, "History", history);
    plist_t index = plist_new_dict();
    setText(index, "ProcessorFamily", "ARM");
    setText(index, "ModelCode", QString("X%1").arg(number, 3, 36, QChar('0')).toUpper());
    plist_dict_set_item(record, "SearchIndex", index);
    return record;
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
    plist_free(root);
}

}  // namespace

SyntheticCatalog::SyntheticCatalog(int models) {
    writeSource(models);
    catalogtool::CatalogBuilder builder(folder_.filePath("source"));
    builder.read();
    builder.write(resources());
}

void SyntheticCatalog::writeSource(int models) const {
    const QDir source(folder_.filePath("source"));
    source.mkpath("models");
    source.mkpath("data");
    const auto& categories = InfoWindowMethods::CatalogCategories();
    std::vector<plist_t> arrays(categories.size());
    for (plist_t& array : arrays) {
        array = plist_new_array();
    }
    for (int number = 0; number < models; ++number) {
        plist_array_append_item(arrays[static_cast<std::size_t>(number) % arrays.size()],
                                makeRecord(number));
    }
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        writePlist(arrays[i], source.filePath(QString("models/%1.plist").arg(categories[i].key)));
    }
}

}  // namespace bench
