// The Remote Desktop computer list: a document read from any bytes is either refused or
// gives one complete entry per computer, and the import leaves the document as it was.
#include <QByteArrayView>
#include <QTemporaryDir>

#include "FuzzTarget.h"
#include "import/RemoteDesktopList.h"
#include "import/SerialNumberMatch.h"
#include "store/plist.h"

namespace {

QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new QTemporaryDir;
    qputenv("XDG_CACHE_HOME", folder->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::unique_ptr<plist> list;
    try {
        list = plist::fromBytes(folder->filePath("list.plist"), input);
    } catch (const std::exception&) {
        return 0;  // unreadable: refused before the import
    }
    const QByteArray before = list->toBytes();
    const importing::SerialNumberMatcher matcher(nullptr, nullptr);
    const auto entries = importing::ImportFromRemoteDesktopList(list->root(), matcher);
    if (list->toBytes() != before) {
        fuzz::fail("list import", "the list document changed");
    }
    const plistDict* items = list->root()->FindChild(QStringLiteral("items"));
    if (entries && items && qint64(entries->size()) != items->count()) {
        fuzz::fail("list import", "not one entry per computer");
    }
    return 0;
}
