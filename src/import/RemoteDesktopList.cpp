#include "import/RemoteDesktopList.h"

#include <QStringList>

#include "import/NewEntryStamp.h"
#include "import/SerialNumberMatch.h"
#include "mymodels/MyModelEntry.h"
#include "store/plistDict.h"

namespace importing {
namespace {

using namespace MyModelEntry;

// A whole number written as text; a fraction is dropped, anything else reads as 0.
qint64 wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 whole = text.section(u'.', 0, 0).trimmed().toLongLong(&ok);
    return ok ? whole : 0;
}

QString primaryIdentifier(const plistDict* computer, const QString& key) {
    const plistDict* primary = computer->FindChild(QStringLiteral("primaryIdentfier"));
    const plistDict* description =
        primary ? primary->FindChild(QStringLiteral("description")) : nullptr;
    return description ? description->ReadText(key) : QString();
}

ImportedEntry computerEntry(const plistDict* computer, const QString& listName,
                            const SerialNumberMatcher& matcher) {
    const QString serial = computer->ReadText(QStringLiteral("machineSerialNumber"));
    ImportedEntry entry;
    entry.setString(Description, computer->ReadText(QStringLiteral("name")));
    entry.setString(SerialNumber, serial);
    entry.setString(PurchaseDate, {});
    entry.setString(CoverageEndDate, {});
    entry.setString(IPv4Address, primaryIdentifier(computer, QStringLiteral("address")));
    entry.setString(DNSName, primaryIdentifier(computer, QStringLiteral("dns")));
    entry.setString(EthernetID, computer->ReadText(QStringLiteral("hardwareAddress")));
    for (QLatin1String empty :
         {EthernetID2, AirPortID, AirPortID2, BluetoothAddress, IMEI, InventoryLabel}) {
        entry.setString(empty, {});
    }
    entry.setString(UUID, NewEntryUUID());
    entry.setString(ModelUUID, matcher.AddBySerialNumber(serial));
    entry.setString(UserUUID, {});
    entry.setBoolean(IsArchived, false);
    entry.setString(LastUpdated, ImportTimeText());
    entry.setString(Comments, RemoteDesktopComments(computer, listName));
    return entry;
}

}  // namespace

QString RemoteDesktopComments(const plistDict* computer, const QString& listName) {
    const qint64 kilobytes = wholeNumber(computer->ReadText(QStringLiteral("physicalRAM")));
    QStringList lines = {
        QStringLiteral("Processor: ") + computer->ReadText(QStringLiteral("cpuTypeDisplayString")),
        QStringLiteral("Memory: %1 GB").arg(kilobytes / 1024 / 1024),
        QStringLiteral("OS Version: ") + computer->ReadText(QStringLiteral("OSVersion")),
        QStringLiteral("Startup Disk: ") + computer->ReadText(QStringLiteral("bootVolume")),
    };
    if (!listName.isEmpty()) {
        lines.append(QStringLiteral("Remote Desktop List: ") + listName);
    }
    return lines.join(u'\n');
}

std::optional<ImportedEntries> ImportFromRemoteDesktopList(const plistDict* listRoot,
                                                           const SerialNumberMatcher& matcher) {
    ImportedEntries imported;
    if (!listRoot->Exists(QStringLiteral("items"))) {
        return imported;
    }
    const plistDict* items = listRoot->FindChild(QStringLiteral("items"));
    if (items == nullptr || !items->isArray()) {
        return std::nullopt;
    }
    const QString listName = listRoot->ReadText(QStringLiteral("listName"));
    for (qint64 i = 0; i < items->count(); ++i) {
        const plistDict* computer = items->index(i);
        if (computer == nullptr || computer->isArray()) {
            return std::nullopt;
        }
        imported.push_back(computerEntry(computer, listName, matcher));
    }
    return imported;
}

}  // namespace importing
