#include "import/CollectionImport.h"

#include <array>

#include "import/NewEntryStamp.h"
#include "mymodels/MyModelEntry.h"
#include "mymodels/MyModelsExport.h"
#include "store/plistDict.h"

namespace importing {
namespace {

using namespace MyModelEntry;

// The keys copied from an exported entry, in the order they are written. UUID and
// LastUpdated are made anew, at their places in this order.
enum class Copy { Text, Flag, NewUUID, ImportTime };
struct TransferKey {
    QLatin1String name;
    Copy copy;
};

constexpr std::array<TransferKey, 30> TransferKeys{{
    {Description, Copy::Text},
    {SerialNumber, Copy::Text},
    {PurchaseDate, Copy::Text},
    {CoverageEndDate, Copy::Text},
    {Comments, Copy::Text},
    {IPv4Address, Copy::Text},
    {IPv6Address, Copy::Text},
    {DNSName, Copy::Text},
    {EthernetID, Copy::Text},
    {EthernetID2, Copy::Text},
    {AirPortID, Copy::Text},
    {AirPortID2, Copy::Text},
    {BluetoothAddress, Copy::Text},
    {IMEI, Copy::Text},
    {InventoryLabel, Copy::Text},
    {UUID, Copy::NewUUID},
    {ModelUUID, Copy::Text},
    {UserUUID, Copy::Text},
    {InitialPrice, Copy::Text},
    {ContactClassic, Copy::Text},
    {ModelColor, Copy::Text},
    {DeviceCondition, Copy::Text},
    {StorageCapacity, Copy::Text},
    {MemoryCapacity, Copy::Text},
    {PurchaseSource, Copy::Text},
    {ModelNumber, Copy::Text},
    {IsArchived, Copy::Flag},
    {HasOriginalPackaging, Copy::Flag},
    {CoverageIsRecurring, Copy::Flag},
    {LastUpdated, Copy::ImportTime},
}};

// True only for a boolean whose text is "true", letter case ignored.
bool readFlag(const plistDict* entry, const QString& key) {
    return entry->Exists(key) && entry->GetType(key) == QLatin1String("boolean") &&
           entry->ReadText(key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The serial numbers of the collection's entries, in the form they are compared.
QSet<QString> collectionSerialKeys(const plistDict* collectionRoot) {
    QSet<QString> serials;
    const plistDict* entries =
        collectionRoot ? collectionRoot->FindChild(MyModelsExport::MyModels) : nullptr;
    for (qint64 i = 0; entries != nullptr && i < entries->count(); ++i) {
        if (const plistDict* entry = entries->index(i)) {
            serials.insert(SerialKey(entry->ReadText(SerialNumber)));
        }
    }
    return serials;
}

}  // namespace

qint64 ExportedEntryCount(const plistDict* exportRoot) {
    const plistDict* entries = exportRoot->FindChild(MyModelsExport::MyModels);
    return entries ? entries->count() : 0;
}

QString ConfirmationText(qint64 count) {
    return QStringLiteral("Do you want to import %1 %2 to My Models?")
        .arg(count)
        .arg(count > 1 ? QStringLiteral("entries") : QStringLiteral("entry"));
}

ImportedEntry TransferExportedEntry(const plistDict* exported) {
    ImportedEntry entry;
    for (const TransferKey& key : TransferKeys) {
        switch (key.copy) {
            case Copy::Text:
                entry.setString(key.name, exported->ReadText(key.name));
                break;
            case Copy::Flag:
                entry.setBoolean(key.name, readFlag(exported, key.name));
                break;
            case Copy::NewUUID:
                entry.setString(key.name, NewEntryUUID());
                break;
            case Copy::ImportTime:
                entry.setString(key.name, ImportTimeText());
                break;
        }
    }
    return entry;
}

QString SerialKey(const QString& serialNumber) {
    return serialNumber.trimmed().toCaseFolded();
}

bool CheckForDuplicates(const QString& serialNumber, const QSet<QString>& takenSerialKeys) {
    const QString key = SerialKey(serialNumber);
    return !key.isEmpty() && takenSerialKeys.contains(key);
}

std::optional<ImportedEntries> VellotrixImport(const plistDict* exportRoot,
                                               const plistDict* collectionRoot,
                                               bool importDuplicates) {
    ImportedEntries imported;
    if (!exportRoot->Exists(MyModelsExport::MyModels)) {
        return imported;
    }
    const plistDict* exported = exportRoot->FindChild(MyModelsExport::MyModels);
    if (exported == nullptr || !exported->isArray()) {
        return std::nullopt;
    }
    QSet<QString> takenSerials = collectionSerialKeys(collectionRoot);
    for (qint64 i = 0; i < exported->count(); ++i) {
        const plistDict* source = exported->index(i);
        if (source == nullptr || source->isArray()) {
            return std::nullopt;
        }
        const QString serial = source->ReadText(SerialNumber);
        if (!importDuplicates && CheckForDuplicates(serial, takenSerials)) {
            continue;
        }
        imported.push_back(TransferExportedEntry(source));
        takenSerials.insert(SerialKey(serial));
    }
    return imported;
}

}  // namespace importing
