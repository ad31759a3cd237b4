#pragma once

#include <QLatin1String>
#include <array>

// One owned device: a dictionary element of the MyModels array. Every key holds a
// string or a boolean; dates and times are stored as text.
namespace MyModelEntry {

inline constexpr QLatin1String Description("Description");
inline constexpr QLatin1String ContactClassic("ContactClassic");
inline constexpr QLatin1String SerialNumber("SerialNumber");
inline constexpr QLatin1String PurchaseDate("PurchaseDate");
inline constexpr QLatin1String CoverageEndDate("CoverageEndDate");
inline constexpr QLatin1String CurrentPrice("CurrentPrice");
inline constexpr QLatin1String InitialPrice("InitialPrice");
inline constexpr QLatin1String Comments("Comments");
inline constexpr QLatin1String IPv4Address("IPv4Address");
inline constexpr QLatin1String IPv6Address("IPv6Address");
inline constexpr QLatin1String DNSName("DNSName");
inline constexpr QLatin1String EthernetID("EthernetID");
inline constexpr QLatin1String EthernetID2("EthernetID2");
inline constexpr QLatin1String AirPortID("AirPortID");
inline constexpr QLatin1String AirPortID2("AirPortID2");
inline constexpr QLatin1String BluetoothAddress("BluetoothAddress");
inline constexpr QLatin1String IMEI("IMEI");
inline constexpr QLatin1String InventoryLabel("InventoryLabel");
inline constexpr QLatin1String UUID("UUID");
inline constexpr QLatin1String ModelUUID("ModelUUID");
inline constexpr QLatin1String CoverageIsRecurring("CoverageIsRecurring");
inline constexpr QLatin1String ModelColor("ModelColor");
inline constexpr QLatin1String StorageCapacity("StorageCapacity");
inline constexpr QLatin1String MemoryCapacity("MemoryCapacity");
inline constexpr QLatin1String IsArchived("IsArchived");
inline constexpr QLatin1String DeviceCondition("DeviceCondition");
inline constexpr QLatin1String ModelNumber("ModelNumber");
inline constexpr QLatin1String PurchaseSource("PurchaseSource");
inline constexpr QLatin1String WatchSize("WatchSize");
inline constexpr QLatin1String HasOriginalPackaging("HasOriginalPackaging");
inline constexpr QLatin1String LastUpdated("LastUpdated");
inline constexpr QLatin1String UserUUID("UserUUID");

// What an option key holds when nothing is chosen ("None Selected").
inline constexpr QLatin1String NoOption("None");
// The catalog model UUID that stands for no specific model.
inline constexpr QLatin1String NoModelUUID("9D04FDF5-2476-46DD-9F3A-240784EF482A");

enum class KeyType { String, Boolean };

// How the editor reads a key the entry lacks: the text it stores, or the boolean.
struct KeyInfo {
    QLatin1String name;
    KeyType type;
    QLatin1String missingText;
    bool missingBoolean;
    bool exported;  // carried by the export file under the same name and type
};

// Every key, in the order in which the editor adds them to a new entry; UserUUID last.
inline constexpr std::array<KeyInfo, 32> Keys{{
    {Description, KeyType::String, QLatin1String(""), false, true},
    {ContactClassic, KeyType::String, QLatin1String(""), false, true},
    {SerialNumber, KeyType::String, QLatin1String(""), false, true},
    {PurchaseDate, KeyType::String, QLatin1String(""), false, true},
    {CoverageEndDate, KeyType::String, QLatin1String(""), false, true},
    {CurrentPrice, KeyType::String, QLatin1String(""), false, false},
    {InitialPrice, KeyType::String, QLatin1String(""), false, true},
    {Comments, KeyType::String, QLatin1String(""), false, true},
    {IPv4Address, KeyType::String, QLatin1String(""), false, true},
    {IPv6Address, KeyType::String, QLatin1String(""), false, true},
    {DNSName, KeyType::String, QLatin1String(""), false, true},
    {EthernetID, KeyType::String, QLatin1String(""), false, true},
    {EthernetID2, KeyType::String, QLatin1String(""), false, true},
    {AirPortID, KeyType::String, QLatin1String(""), false, true},
    {AirPortID2, KeyType::String, QLatin1String(""), false, true},
    {BluetoothAddress, KeyType::String, QLatin1String(""), false, true},
    {IMEI, KeyType::String, QLatin1String(""), false, true},
    {InventoryLabel, KeyType::String, QLatin1String(""), false, true},
    {UUID, KeyType::String, QLatin1String(""), false, false},
    {ModelUUID, KeyType::String, QLatin1String(""), false, true},
    {CoverageIsRecurring, KeyType::Boolean, QLatin1String(""), false, true},
    {ModelColor, KeyType::String, NoOption, false, true},
    {StorageCapacity, KeyType::String, NoOption, false, true},
    {MemoryCapacity, KeyType::String, NoOption, false, true},
    {IsArchived, KeyType::Boolean, QLatin1String(""), false, true},
    {DeviceCondition, KeyType::String, NoOption, false, true},
    {ModelNumber, KeyType::String, NoOption, false, true},
    {PurchaseSource, KeyType::String, NoOption, false, true},
    {WatchSize, KeyType::String, NoOption, false, false},
    {HasOriginalPackaging, KeyType::Boolean, QLatin1String(""), false, true},
    {LastUpdated, KeyType::String, QLatin1String(""), false, false},
    {UserUUID, KeyType::String, QLatin1String(""), false, false},
}};

}  // namespace MyModelEntry
