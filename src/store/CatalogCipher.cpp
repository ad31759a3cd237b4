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

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

int hexDigitValue(char16_t c) {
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
    static constexpr std::array<unsigned char, kBlockSize> kZeroBlock{};
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex2(context.get(), algorithm_,
                                        reinterpret_cast<const unsigned char*>(key_.constData()),
                                        kZeroBlock.data(), nullptr) != 1) {
        throw VXError("The catalog cipher could not be initialised");
    }
    QByteArray plain(cipherText.size() + kBlockSize, Qt::Uninitialized);
    auto* output = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(context.get(), output, &written,
                          reinterpret_cast<const unsigned char*>(cipherText.constData()),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), output + written, &last) != 1) {
        throw VXError("A catalog line could not be deciphered");
    }
    plain.truncate(written + last);
    return plain;
}

QByteArray CatalogKey() {
    return QByteArray(build_settings::kCatalogKeyText) +
           QByteArray::number(build_settings::kCatalogKeyNumber);
}

void CreateCatalogCipher() {
    VltxCFR = std::make_shared<const CatalogCipher>(CatalogKey());
    store::setLineDecipher(DecipherCatalogLine);
}

bool DecodeHexText(QStringView text, QByteArray& bytes) {
    if (text.size() % 2 != 0) {
        return false;
    }
    bytes.resize(text.size() / 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(text[2 * i].unicode());
        const int low = hexDigitValue(text[2 * i + 1].unicode());
        if (high < 0 || low < 0) {
            return false;
        }
        bytes[i] = static_cast<char>(high * 16 + low);
    }
    return true;
}

QString VXProcessDB(const QString& line) {
    const std::shared_ptr<const CatalogCipher> cipher = VltxCFR;
    if (!cipher) {
        throw VXError("The catalog cipher does not exist");
    }
    if (line.isEmpty()) {
        return {};
    }
    QByteArray cipherText;
    if (!DecodeHexText(line, cipherText)) {
        throw VXError("A catalog line is not hexadecimal text");
    }
    return QString::fromUtf8(cipher->decipher(cipherText));
}

}  // namespace InfoWindowMethods
