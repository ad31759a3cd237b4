#include "store/CatalogCipher.h"

#include <openssl/evp.h>

#include <array>

#include "BuildSettings.h"
#include "store/LineDecipher.h"
#include "store/PredecipheredLines.h"
#include "store/VXError.h"

namespace InfoWindowMethods {

std::shared_ptr<const CatalogCipher> VltxCFR;

namespace {

constexpr int kBlockSize = 16;

constexpr std::array<unsigned char, kBlockSize> kZeroBlock{};

int hexDigitValue(QChar character) {
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

int hexDigitValue(char character) {
    return hexDigitValue(QLatin1Char(character));
}

}  // namespace

CatalogCipher::CatalogCipher(const QByteArray& key)
    : key_(key), algorithm_(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)) {
    if (algorithm_ == nullptr) {
        throw VXError("AES-128-CBC is not available");
    }
    if (key_.size() != kBlockSize) {
        EVP_CIPHER_free(algorithm_);
        throw VXError("The catalog key must be 16 bytes");
    }
}

CatalogCipher::~CatalogCipher() {
    EVP_CIPHER_free(algorithm_);
}

QByteArray CatalogCipher::decipher(const QByteArray& cipherText) const {
    return Session(*this).decipher(cipherText);
}

QString CatalogCipher::decipherLine(QStringView storedLine) const {
    return Session(*this).decipherLine(storedLine);
}

CatalogCipher::Session::Session(const CatalogCipher& cipher) : context_(EVP_CIPHER_CTX_new()) {
    if (context_ == nullptr ||
        EVP_DecryptInit_ex2(context_, cipher.algorithm_,
                            reinterpret_cast<const unsigned char*>(cipher.key_.constData()),
                            kZeroBlock.data(), nullptr) != 1) {
        EVP_CIPHER_CTX_free(context_);
        throw VXError("The catalog cipher could not be initialised");
    }
}

CatalogCipher::Session::~Session() {
    EVP_CIPHER_CTX_free(context_);
}

QByteArray CatalogCipher::Session::decipher(const QByteArray& cipherText) {
    QByteArray plain(cipherText.size() + kBlockSize, Qt::Uninitialized);
    auto* output = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    // Every line starts again from the zero block under the same key.
    if (EVP_DecryptInit_ex2(context_, nullptr, nullptr, kZeroBlock.data(), nullptr) != 1 ||
        EVP_DecryptUpdate(context_, output, &written,
                          reinterpret_cast<const unsigned char*>(cipherText.constData()),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context_, output + written, &last) != 1) {
        throw VXError("A catalog line could not be deciphered");
    }
    plain.truncate(written + last);
    return plain;
}

template <typename Text>
QString CatalogCipher::Session::decipherText(Text storedLine) {
    if (storedLine.isEmpty()) {
        return {};
    }
    if (!DecodeHexText(storedLine, cipherText_)) {
        throw VXError("A catalog line is not hexadecimal text");
    }
    return QString::fromUtf8(decipher(cipherText_));
}

QString CatalogCipher::Session::decipherLine(QStringView storedLine) {
    return decipherText(storedLine);
}

QString CatalogCipher::Session::decipherLine(QByteArrayView storedLine) {
    return decipherText(storedLine);
}

QByteArray CatalogKey() {
    return QByteArray(build_settings::kCatalogKeyText) +
           QByteArray::number(build_settings::kCatalogKeyNumber);
}

void CreateCatalogCipher() {
    VltxCFR = std::make_shared<const CatalogCipher>(CatalogKey());
    store::setLineDecipher(DecipherCatalogLine);
}

namespace {

template <typename Text>
bool decodeHex(Text text, QByteArray& bytes) {
    if (text.size() % 2 != 0) {
        return false;
    }
    bytes.resize(text.size() / 2);
    char* out = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(text[2 * i]);
        const int low = hexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        out[i] = static_cast<char>(high * 16 + low);
    }
    return true;
}

}  // namespace

bool DecodeHexText(QStringView text, QByteArray& bytes) {
    return decodeHex(text, bytes);
}

bool DecodeHexText(QByteArrayView text, QByteArray& bytes) {
    return decodeHex(text, bytes);
}

QString VXProcessDB(const QString& line) {
    const CatalogCipher* cipher = VltxCFR.get();
    if (cipher == nullptr) {
        throw VXError("The catalog cipher does not exist");
    }
    return cipher->decipherLine(line);
}

}  // namespace InfoWindowMethods
