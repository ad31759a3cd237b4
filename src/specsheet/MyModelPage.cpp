#include "specsheet/MyModelPage.h"

#include <array>
#include <vector>

#include "BuildSettings.h"
#include "mymodels/VXUserData.h"
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPictures.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

const QString kNoneSelected = QStringLiteral("None Selected");

struct EntryRow {
    const char* label;
    const char* key;
};

struct EntrySection {
    const char* heading;
    std::vector<EntryRow> rows;
};

const std::array<EntrySection, 4> kSections = {{
    {"General",
     {{"Type", "Type"},
      {"Model Number", "ModelNumber"},
      {"Serial Number", "SerialNumber"},
      {"Memory", "MemoryCapacity"},
      {"Storage", "StorageCapacity"},
      {"Condition", "DeviceCondition"},
      {"Original Packaging", "HasOriginalPackaging"}}},
    {"Purchase",
     {{"Price", "InitialPrice"},
      {"Source", "PurchaseSource"},
      {"Purchase Date", "PurchaseDate"},
      {"Warranty Ends", "CoverageEndDate"},
      {"Recurring Coverage", "CoverageIsRecurring"}}},
    {"Network",
     {{"IPv4 Address", "IPv4Address"},
      {"IPv6 Address", "IPv6Address"},
      {"Hostname", "DNSName"},
      {"Ethernet Address", "EthernetID"},
      {"Ethernet Address 2", "EthernetID2"},
      {"Wi-Fi Address", "AirPortID"},
      {"Wi-Fi Address 2", "AirPortID2"},
      {"Bluetooth Address", "BluetoothAddress"},
      {"IMEI", "IMEI"}}},
    {"Notes",
     {{"Contact", "ContactClassic"},
      {"Inventory Label", "InventoryLabel"},
      {"Comments", "Comments"}}},
}};

const plistDict* myModelEntry(qint64 entryIndex) {
    if (!VXUserData::MyModels) {
        return nullptr;
    }
    const plistDict* entries = VXUserData::MyModels->root()->FindChild(QStringLiteral("MyModels"));
    if (entries == nullptr || !entries->isArray() || entryIndex < 0) {
        return nullptr;
    }
    return entries->index(entryIndex);
}

// The model's entry in the search index; nullptr without one.
const plistDict* searchEntry(const QString& modelUUID) {
    const plist* search = appServices().search;
    if (search == nullptr) {
        return nullptr;
    }
    const plistDict* index = search->root()->FindChild(QStringLiteral("Index"));
    return index != nullptr ? index->FindChild(modelUUID) : nullptr;
}

QString searchText(const QString& modelUUID, const QString& key) {
    const plistDict* entry = searchEntry(modelUUID);
    return entry != nullptr ? entry->ReadText(key) : QString();
}

// The display name of an id in a table keyed by id.
QString optionName(const QString& table, const QString& id) {
    const plistDict* options = SharedTable(table);
    const plistDict* option = options != nullptr ? options->FindChild(id) : nullptr;
    const QString name = option != nullptr ? option->ReadText(QStringLiteral("Name")) : QString();
    return name.isEmpty() ? kNoneSelected : name;
}

// The name of the element of a table array whose id matches; the last match wins.
QString listedName(const QString& table, const QString& idKey, const QString& nameKey,
                   const QString& id) {
    const plistDict* options = SharedTable(table);
    QString name = kNoneSelected;
    if (options == nullptr || !options->isArray()) {
        return name;
    }
    for (qint64 i = 0; i < options->count(); ++i) {
        const plistDict* option = options->index(i);
        if (option != nullptr && SameText(option->ReadText(idKey), id)) {
            name = option->ReadText(nameKey);
        }
    }
    return name;
}

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Catalog texts keep their markup; the entry's own texts are shown as text.
QString rowValue(const QString& label, const QString& modelUUID, const plistDict& entry,
                 const QString& key) {
    const QString text = entry.ReadText(key);
    auto is = [&label](const char* literal) { return SameText(label, QLatin1String(literal)); };
    if (is("Type")) {
        return searchText(modelUUID, QStringLiteral("ModelName"));
    }
    if (is("Storage")) {
        return optionName(QStringLiteral("ModelStorageDetails"), text);
    }
    if (is("Memory")) {
        return optionName(QStringLiteral("ModelMemoryDetails"), text);
    }
    if (is("Model Number")) {
        return optionName(QStringLiteral("ModelNumberDetails"), text);
    }
    if (is("Original Packaging") || is("Recurring Coverage")) {
        return yesNo(ReadBoolean(entry, key));
    }
    if (is("Condition")) {
        return listedName(QStringLiteral("MyModelsCondition"), QStringLiteral("conditionUUID"),
                          QStringLiteral("ConditionName"), text);
    }
    if (is("Source")) {
        return listedName(QStringLiteral("MyModelsPurchaseSource"), QStringLiteral("sourceUUID"),
                          QStringLiteral("sourceName"), text);
    }
    return text.toHtmlEscaped();
}

void writeTitleRow(const QString& modelUUID, const plistDict& entry) {
    const QString icon = PictureFile(QStringLiteral("Models64"),
                                     searchText(modelUUID, QStringLiteral("AppleFileIcon")));
    QString iconCell = QStringLiteral("<th scope=\"row\" class=\"specDescription\">");
    if (!icon.isEmpty()) {
        iconCell += QStringLiteral("<img src=\"") + FileUrl(icon) +
                    QStringLiteral("\" width=\"65\" height=\"65\">");
    }
    WritePageLine(iconCell + QStringLiteral("</th>"));
    WritePageLine(QStringLiteral("<td class=\"modeltitle\">") +
                  entry.ReadText(QStringLiteral("Description")).toHtmlEscaped() +
                  QStringLiteral("</td>"));
}

}  // namespace

}  // namespace specsheet

namespace InfoWindowMethods {

bool MWBuildMyModel(const QString& modelUUID, qint64 entryIndex) {
    const plistDict* entry = specsheet::myModelEntry(entryIndex);
    if (entry == nullptr) {
        return false;
    }
    specsheet::PageStream page;
    page.WriteLine(QStringLiteral("<div id=\"infowindow\" class=\"panel\">"));
    page.WriteLine(QStringLiteral("<table class=\"specTable\">"));
    page.WriteLine(QStringLiteral("<tr>"));
    specsheet::writeTitleRow(modelUUID, *entry);
    IWCWAddSpace();
    for (const specsheet::EntrySection& section : specsheet::kSections) {
        IWAddHeading(QLatin1String(section.heading));
        for (const specsheet::EntryRow& row : section.rows) {
            MWCreateEntry(QLatin1String(row.label), modelUUID, entryIndex, QLatin1String(row.key));
        }
    }
    IWCWAddSpace();
    page.WriteLine(QStringLiteral("</table>"));
    page.WriteLine(QStringLiteral("<p></p>"));
    page.WriteLine(QStringLiteral("<p><credit>Printed by Vellotrix, ") +
                   QString::fromUtf8(build_settings::kProductUrl) +
                   QStringLiteral(".</credit></p>"));
    page.WriteLine(QStringLiteral("</div>"));
    return page.SaveAsPageHandover();
}

void MWCreateEntry(const QString& label, const QString& modelUUID, qint64 entryIndex,
                   const QString& key) {
    const plistDict* entry = specsheet::myModelEntry(entryIndex);
    if (entry == nullptr) {
        return;
    }
    specsheet::WriteRowOpening();
    specsheet::WritePageLine(QStringLiteral("<th scope=\"row\" class=\"specDescription\">") +
                             label + QStringLiteral("</th>"));
    specsheet::WritePageLine(QStringLiteral("<td class=\"specValue\">") +
                             specsheet::rowValue(label, modelUUID, *entry, key) +
                             QStringLiteral("</td>"));
    specsheet::WritePageLine(QStringLiteral("</tr>"));
}

}  // namespace InfoWindowMethods
