#include "import/MacRomanText.h"

#include <iconv.h>

#include <array>
#include <cstring>

namespace importing {
namespace {

using Table = std::array<char16_t, 256>;

// What the converter gives for one byte; U+FFFD when it gives nothing.
char16_t convertByte(iconv_t converter, unsigned char byte) {
    char in = static_cast<char>(byte);
    char out[4] = {};
    char* inPointer = &in;
    char* outPointer = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1) ||
        outLeft != 2) {
        return u'\uFFFD';
    }
    char16_t unit = 0;
    std::memcpy(&unit, out, sizeof unit);
    return unit;
}

// Mac OS Roman maps every byte to one character of the Basic Multilingual Plane, so one
// table made once decodes any text.
Table makeTable() {
    Table table{};
    iconv_t converter = iconv_open("UTF-16LE", "MACINTOSH");
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = converter == reinterpret_cast<iconv_t>(-1)
                          ? (byte < 128 ? char16_t(byte) : u'\uFFFD')
                          : convertByte(converter, static_cast<unsigned char>(byte));
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        iconv_close(converter);
    }
    return table;
}

}  // namespace

QString FromMacRoman(QByteArrayView bytes) {
    static const Table table = makeTable();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
    }
    return text;
}

}  // namespace importing
