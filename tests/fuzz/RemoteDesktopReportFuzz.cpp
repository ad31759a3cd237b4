// The Remote Desktop report reader: any bytes give a table, and the import of that table
// either refuses it or gives one complete entry per computer row.
#include <QByteArrayView>

#include "FuzzTarget.h"
#include "import/RemoteDesktopReport.h"
#include "import/SerialNumberMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const importing::ReportTable table = importing::ReadRemoteDesktopReport(input);
    for (const QStringList& row : table) {
        if (row.isEmpty() || row.join(QString()).contains(u'\n') ||
            row.join(QString()).contains(u'\r')) {
            fuzz::fail("report row", "an empty row or a line end inside a cell");
        }
    }
    const importing::SerialNumberMatcher matcher(nullptr, nullptr);
    const auto entries = importing::ImportFromRemoteDesktopReport(table, matcher);
    if (entries && entries->size() + 1 != table.size()) {
        fuzz::fail("report import", "not one entry per computer row");
    }
    return 0;
}
