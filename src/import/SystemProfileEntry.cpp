#include "import/SystemProfileEntry.h"

#include "import/NewEntryStamp.h"
#include "import/SystemProfileDataTypes.h"
#include "mymodels/MyModelEntry.h"
#include "store/plistDict.h"

namespace importing {
namespace {

using namespace MyModelEntry;

bool isDictionary(const plistDict* node) {
    return node != nullptr && !node->isArray();
}

bool equalsIgnoringCase(const QString& text, QLatin1String other) {
    return text.compare(other, Qt::CaseInsensitive) == 0;
}

// The section's items; nullptr when it has none (missing or not an array).
const plistDict* itemsOf(const plistDict* section) {
    const plistDict* items = section->FindChild(QStringLiteral("_items"));
    return items != nullptr && items->isArray() ? items : nullptr;
}

const plistDict* firstItem(const plistDict* section) {
    const plistDict* items = itemsOf(section);
    const plistDict* item = items != nullptr && items->count() > 0 ? items->index(0) : nullptr;
    return isDictionary(item) ? item : nullptr;
}

void addInitialKeys(ImportedEntry& entry) {
    entry.setString(UUID, NewEntryUUID());
    for (QLatin1String empty :
         {InventoryLabel, Comments, PurchaseDate, CoverageEndDate, DNSName, UserUUID}) {
        entry.setString(empty, {});
    }
    entry.setBoolean(IsArchived, false);
    entry.setString(LastUpdated, ImportTimeText());
}

bool readHardware(const plistDict* section, ImportedEntry& entry,
                  const ModelForIdentifier& modelForIdentifier) {
    const plistDict* item = firstItem(section);
    if (item == nullptr) {
        return false;
    }
    entry.setString(SerialNumber, item->ReadText(QStringLiteral("serial_number")));
    MatchModel(entry, item->ReadText(QStringLiteral("machine_model")), modelForIdentifier);
    entry.setString(Description, item->ReadText(QStringLiteral("machine_name")));
    return true;
}

QString macAddress(const plistDict* item) {
    const plistDict* ethernet = item->FindChild(QStringLiteral("Ethernet"));
    return ethernet != nullptr ? ethernet->ReadText(QStringLiteral("MAC Address")) : QString();
}

QString firstAddress(const plistDict* item) {
    const plistDict* addresses = item->FindChild(QStringLiteral("ip_address"));
    return addresses != nullptr && addresses->isArray() ? addresses->ReadText(QStringLiteral("0"))
                                                        : QString();
}

// The last Ethernet and AirPort items give the addresses; the first address found stays.
bool readNetwork(const plistDict* section, ImportedEntry& entry) {
    const plistDict* items = itemsOf(section);
    for (qint64 j = 0; items != nullptr && j < items->count(); ++j) {
        const plistDict* item = items->index(j);
        if (!isDictionary(item)) {
            return false;
        }
        const QString hardware = item->ReadText(QStringLiteral("hardware"));
        if (equalsIgnoringCase(hardware, QLatin1String("Ethernet"))) {
            entry.setString(EthernetID, macAddress(item));
        }
        if (equalsIgnoringCase(hardware, QLatin1String("AirPort"))) {
            entry.setString(AirPortID, macAddress(item));
        }
        if (entry.text(IPv4Address).isEmpty()) {
            entry.setString(IPv4Address, firstAddress(item));
        }
    }
    return true;
}

bool readSoftware(const plistDict* section, ImportedEntry& entry) {
    const plistDict* item = firstItem(section);
    if (item == nullptr) {
        return false;
    }
    const QString hostName = item->ReadText(QStringLiteral("local_host_name"));
    if (!hostName.isEmpty()) {
        entry.setString(Description, hostName);
    }
    entry.setString(Comments, QStringLiteral("System Version: ") +
                                  item->ReadText(QStringLiteral("os_version")));
    return true;
}

bool readSection(const plistDict* section, ImportedEntry& entry,
                 const ModelForIdentifier& modelForIdentifier) {
    const QString dataType = section->ReadText(QStringLiteral("_dataType"));
    if (equalsIgnoringCase(dataType, HardwareDataType)) {
        return readHardware(section, entry, modelForIdentifier);
    }
    if (equalsIgnoringCase(dataType, NetworkDataType)) {
        return readNetwork(section, entry);
    }
    if (equalsIgnoringCase(dataType, SoftwareDataType)) {
        return readSoftware(section, entry);
    }
    return true;
}

}  // namespace

void MatchModel(ImportedEntry& entry, const QString& identifier,
                const ModelForIdentifier& modelForIdentifier) {
    const QString model = modelForIdentifier(identifier);
    entry.setString(ModelUUID, model.isEmpty() ? QString(NoModelUUID) : model);
}

SystemProfileEntryReader::SystemProfileEntryReader(ModelForIdentifier modelForIdentifier)
    : modelForIdentifier_(std::move(modelForIdentifier)) {
    addInitialKeys(entry_);
}

bool SystemProfileEntryReader::read(const plistDict* section) {
    return isDictionary(section) && readSection(section, entry_, modelForIdentifier_);
}

}  // namespace importing
