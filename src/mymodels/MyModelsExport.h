#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "mymodels/MyModelEntry.h"

class plist;
class plistDict;

// The export file: a property list whose root holds the exported entries under MyModels
// and, after them, ExportType. Each exported entry holds the 27 keys below under the
// entry's own names and types.
namespace MyModelsExport {

inline constexpr QLatin1String MyModels("MyModels");
inline constexpr QLatin1String ExportType("ExportType");
inline constexpr QLatin1String CollectionFileName("My Models from Vellotrix.xml");

// The value of ExportType: the application identifier followed by ".mymodels".
QString exportType();

struct Key {
    QLatin1String name;
    MyModelEntry::KeyType type;
};

using MyModelEntry::KeyType;

// The keys in the order in which the collection export adds them.
inline constexpr std::array<Key, 27> CollectionKeys{{
    {MyModelEntry::Description, KeyType::String},
    {MyModelEntry::SerialNumber, KeyType::String},
    {MyModelEntry::PurchaseDate, KeyType::String},
    {MyModelEntry::CoverageEndDate, KeyType::String},
    {MyModelEntry::Comments, KeyType::String},
    {MyModelEntry::IPv4Address, KeyType::String},
    {MyModelEntry::IPv6Address, KeyType::String},
    {MyModelEntry::DNSName, KeyType::String},
    {MyModelEntry::EthernetID, KeyType::String},
    {MyModelEntry::EthernetID2, KeyType::String},
    {MyModelEntry::AirPortID, KeyType::String},
    {MyModelEntry::AirPortID2, KeyType::String},
    {MyModelEntry::BluetoothAddress, KeyType::String},
    {MyModelEntry::IMEI, KeyType::String},
    {MyModelEntry::InventoryLabel, KeyType::String},
    {MyModelEntry::ModelUUID, KeyType::String},
    {MyModelEntry::InitialPrice, KeyType::String},
    {MyModelEntry::ContactClassic, KeyType::String},
    {MyModelEntry::ModelColor, KeyType::String},
    {MyModelEntry::DeviceCondition, KeyType::String},
    {MyModelEntry::StorageCapacity, KeyType::String},
    {MyModelEntry::MemoryCapacity, KeyType::String},
    {MyModelEntry::PurchaseSource, KeyType::String},
    {MyModelEntry::ModelNumber, KeyType::String},
    {MyModelEntry::IsArchived, KeyType::Boolean},
    {MyModelEntry::CoverageIsRecurring, KeyType::Boolean},
    {MyModelEntry::HasOriginalPackaging, KeyType::Boolean},
}};

// The same keys in the order in which the export of the open entry adds them.
inline constexpr std::array<Key, 27> OpenEntryKeys{{
    {MyModelEntry::Description, KeyType::String},
    {MyModelEntry::ContactClassic, KeyType::String},
    {MyModelEntry::SerialNumber, KeyType::String},
    {MyModelEntry::PurchaseDate, KeyType::String},
    {MyModelEntry::CoverageEndDate, KeyType::String},
    {MyModelEntry::InitialPrice, KeyType::String},
    {MyModelEntry::Comments, KeyType::String},
    {MyModelEntry::IPv4Address, KeyType::String},
    {MyModelEntry::IPv6Address, KeyType::String},
    {MyModelEntry::DNSName, KeyType::String},
    {MyModelEntry::EthernetID, KeyType::String},
    {MyModelEntry::EthernetID2, KeyType::String},
    {MyModelEntry::AirPortID, KeyType::String},
    {MyModelEntry::AirPortID2, KeyType::String},
    {MyModelEntry::BluetoothAddress, KeyType::String},
    {MyModelEntry::IMEI, KeyType::String},
    {MyModelEntry::InventoryLabel, KeyType::String},
    {MyModelEntry::ModelUUID, KeyType::String},
    {MyModelEntry::ModelColor, KeyType::String},
    {MyModelEntry::StorageCapacity, KeyType::String},
    {MyModelEntry::MemoryCapacity, KeyType::String},
    {MyModelEntry::DeviceCondition, KeyType::String},
    {MyModelEntry::ModelNumber, KeyType::String},
    {MyModelEntry::PurchaseSource, KeyType::String},
    {MyModelEntry::IsArchived, KeyType::Boolean},
    {MyModelEntry::CoverageIsRecurring, KeyType::Boolean},
    {MyModelEntry::HasOriginalPackaging, KeyType::Boolean},
}};

// A new export document bound to the file, which is neither read nor written: for each
// identifier in turn, every entry of the collection whose UUID equals it (letter case
// ignored), in collection order. The entries are read without being changed.
std::unique_ptr<plist> BuildCollectionExport(const plistDict* collection,
                                             const QStringList& identifiers, const QString& file);

}  // namespace MyModelsExport
