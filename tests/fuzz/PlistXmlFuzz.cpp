// The XML reader: no input crashes it, and a document that loads saves to text that loads
// to the same tree and saves to the same text.
#include <QByteArrayView>

#include "FuzzTarget.h"
#include "PlistRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (input.startsWith("bplist")) {
        return -1;  // the binary target's input
    }
    const QString fault = fuzz::roundTripFault(input, QStringLiteral("fuzz.plist"));
    if (!fault.isEmpty()) {
        fuzz::fail("XML round trip", qPrintable(fault));
    }
    return 0;
}
