// The catalog line decipher: any stored line deciphers or raises VXError, and every plain
// line enciphered the way the catalog tool does it deciphers to itself.
#include "FuzzTarget.h"
#include "catalogtool/LineEncipherer.h"
#include "store/CatalogCipher.h"
#include "store/VXError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InfoWindowMethods::CreateCatalogCipher();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        InfoWindowMethods::VXProcessDB(QString::fromLatin1(input));
    } catch (const VXError&) {
    }
    static const catalogtool::LineEncipherer encipherer(InfoWindowMethods::CatalogKey());
    const QString plain = QString::fromUtf8(input);
    const QString stored = QString::fromLatin1(encipherer.encipher(plain));
    if (InfoWindowMethods::VXProcessDB(stored) != plain) {
        fuzz::fail("an enciphered line deciphers to another text", input.constData());
    }
    return 0;
}
