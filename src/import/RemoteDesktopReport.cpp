#include "import/RemoteDesktopReport.h"

#include <array>

#include "import/MacRomanText.h"
#include "import/NewEntryStamp.h"
#include "import/SerialNumberMatch.h"
#include "mymodels/MyModelEntry.h"

namespace importing {
namespace {

using namespace MyModelEntry;

enum Column { Computer, Serial, IPAddress, HardwareAddress, WiFiAddress, SystemVersion };

constexpr std::array<QLatin1String, 6> ColumnTitles{{
    QLatin1String("Computer"),
    QLatin1String("Serial Number"),
    QLatin1String("Primary IP Address"),
    QLatin1String("Primary Network Hardware Address"),
    QLatin1String("Wi-Fi Hardware Address"),
    QLatin1String("System Version"),
}};

using ColumnNumbers = std::array<qsizetype, 6>;

// The column of each title (a later column of the same title wins); none when one lacks.
std::optional<ColumnNumbers> findColumns(const QStringList& header) {
    ColumnNumbers columns;
    columns.fill(-1);
    for (qsizetype c = 0; c < header.size(); ++c) {
        for (size_t t = 0; t < ColumnTitles.size(); ++t) {
            if (header[c].compare(ColumnTitles[t], Qt::CaseInsensitive) == 0) {
                columns[t] = c;
            }
        }
    }
    for (qsizetype column : columns) {
        if (column < 0) {
            return std::nullopt;
        }
    }
    return columns;
}

ImportedEntry computerEntry(const QStringList& row, const ColumnNumbers& columns,
                            const SerialNumberMatcher& matcher) {
    const auto cell = [&](Column column) { return row.value(columns[column]); };
    ImportedEntry entry;
    entry.setString(Description, cell(Computer));
    entry.setString(SerialNumber, cell(Serial));
    entry.setString(PurchaseDate, {});
    entry.setString(CoverageEndDate, {});
    entry.setString(Comments, QStringLiteral("System Version: ") + cell(SystemVersion));
    entry.setString(IPv4Address, cell(IPAddress));
    entry.setString(DNSName, {});
    entry.setString(EthernetID, cell(HardwareAddress));
    entry.setString(EthernetID2, {});
    entry.setString(AirPortID, cell(WiFiAddress));
    entry.setString(InventoryLabel, {});
    entry.setString(UUID, NewEntryUUID());
    entry.setString(UserUUID, {});
    entry.setBoolean(IsArchived, false);
    entry.setString(LastUpdated, ImportTimeText());
    entry.setString(ModelUUID, matcher.AddBySerialNumber(cell(Serial)));
    return entry;
}

}  // namespace

ReportTable ReadRemoteDesktopReport(QByteArrayView bytes) {
    const QString text = FromMacRoman(bytes);
    ReportTable table;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        if (end > start) {
            table.push_back(text.sliced(start, end - start).split(u'\t'));
        }
        start =
            end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    return table;
}

std::optional<ImportedEntries> ImportFromRemoteDesktopReport(const ReportTable& table,
                                                             const SerialNumberMatcher& matcher) {
    if (table.empty()) {
        return std::nullopt;
    }
    const std::optional<ColumnNumbers> columns = findColumns(table.front());
    if (!columns) {
        return std::nullopt;
    }
    ImportedEntries imported;
    for (size_t row = 1; row < table.size(); ++row) {
        imported.push_back(computerEntry(table[row], *columns, matcher));
    }
    return imported;
}

}  // namespace importing
