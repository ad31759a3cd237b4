// File > Import's recognition over any file: refused, or one kind with what its import
// takes; an export and a report go on through their imports, which end either way.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include "FuzzTarget.h"
#include "import/CollectionImport.h"
#include "import/ImportFileKind.h"
#include "import/SystemProfileStream.h"
#include "store/plist.h"

namespace {

QTemporaryDir* folder = nullptr;

void followReport(const importing::RecognizedImport& recognized) {
    if (recognized.report.isNull() || recognized.document != nullptr) {
        fuzz::fail("recognition", "a report without its content, or with a document");
    }
    QBuffer intermediate;
    intermediate.open(QIODevice::WriteOnly);
    importing::StreamSystemProfile(recognized.report, {}, intermediate, [] { return false; });
}

void followDocument(const importing::RecognizedImport& recognized) {
    if (recognized.document == nullptr || !recognized.report.isNull()) {
        fuzz::fail("recognition", "a document kind without its document, or with a report");
    }
    if (recognized.kind == QLatin1String("Vellotrix")) {
        importing::VellotrixImport(recognized.document->root(), nullptr, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new QTemporaryDir;
    qputenv("XDG_CACHE_HOME", folder->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto recognized = importing::RecognizeImport(folder->filePath("import.txt"), input);
    if (!recognized) {
        return 0;
    }
    if (recognized->kind == QLatin1String("SystemProfiler")) {
        followReport(*recognized);
    } else if (recognized->kind == QLatin1String("RemoteDesktopReport")) {
        if (recognized->document != nullptr || !recognized->report.isNull()) {
            fuzz::fail("recognition", "a text report with a parsed document");
        }
    } else {
        followDocument(*recognized);
    }
    if (!QDir(folder->path()).entryList(QDir::Files).isEmpty()) {
        fuzz::fail("recognition", "a file was left behind");
    }
    return 0;
}
