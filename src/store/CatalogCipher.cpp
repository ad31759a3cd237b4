#include "store/CatalogCipher.h"

#include <openssl/evp.h>

#include <array>

#include "BuildSettings.h"
#include "store/LineDecipher.h"
#include "store/VXError.h"

namespace InfoWindowMethods {

std::shared_ptr<const CatalogCipher> VltxCFR;

namespace {

constexpr int kBlockSize = 16;
constexpr std::array<unsigned char, kBlockSize> kZeroBlock{};

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The value of each ASCII hexadecimal digit, -1 for every other character below 128.
constexpr std::array<signed char, 128> kHexDigits = [] {
    std::array<signed char, 128> digits{};
    digits.fill(-1);
    for (int i = 0; i < 10; ++i) {
        digits['0' + i] = static_cast<signed char>(i);
    }
    for (int i = 0; i < 6; ++i) {
        digits['a' + i] = static_cast<signed char>(10 + i);
        digits['A' + i] = static_cast<signed char>(10 + i);
    }
    return digits;
}();

char16_t codeUnit(QChar c) {
    return c.unicode();
}

char16_t codeUnit(char c) {
    return static_cast<unsigned char>(c);
}

int hexDigitValue(char16_t c) {
    return c < kHexDigits.size() ? kHexDigits[c] : -1;
}

template <typename Text>
bool decodeHex(Text text, QByteArray& bytes) {
    if (text.size() % 2 != 0) {
        return false;
    }
    bytes.resize(text.size() / 2);
    char* out = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(codeUnit(text[2 * i]));
        const int low = hexDigitValue(codeUnit(text[2 * i + 1]));
        if (high < 0 || low < 0) {
            return false;
        }
        out[i] = static_cast<char>(high * 16 + low);
    }
    return true;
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
    const CipherContext context(EVP_CIPHER_CTX_new());
    QByteArray plain(cipherText.size() + kBlockSize, Qt::Uninitialized);
    auto* output = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    if (!context || EVP_DecryptInit_ex2(context.get(), algorithm_,
                                        reinterpret_cast<const unsigned char*>(key_.constData()),
                                        kZeroBlock.data(), nullptr) != 1) {
        throw VXError("The catalog cipher could not be initialised");
    }
    if (EVP_DecryptUpdate(context.get(), output, &written,
                          reinterpret_cast<const unsigned char*>(cipherText.constData()),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), output + written, &last) != 1) {
        throw VXError("A catalog line could not be deciphered");
    }
    plain.truncate(written + last);
    return plain;
}

CatalogCipher::LineSession::LineSession(const CatalogCipher& cipher)
    : context_(EVP_CIPHER_CTX_new()) {
    if (!context_ ||
        EVP_DecryptInit_ex2(context_, cipher.algorithm_,
                            reinterpret_cast<const unsigned char*>(cipher.key_.constData()),
                            kZeroBlock.data(), nullptr) != 1) {
        EVP_CIPHER_CTX_free(context_);
        throw VXError("The catalog cipher could not be initialised");
    }
}

CatalogCipher::LineSession::~LineSession() {
    EVP_CIPHER_CTX_free(context_);
}

// The key stays set up in the context; each line starts again from the zero block.
QByteArrayView CatalogCipher::LineSession::decipher(QByteArrayView line) {
    if (line.isEmpty()) {
        return {};
    }
    if (!decodeHex(line, cipherText_)) {
        throw VXError("A catalog line is not hexadecimal text");
    }
    if (plain_.size() < cipherText_.size() + kBlockSize) {
        plain_.resize(cipherText_.size() + kBlockSize);
    }
    auto* output = reinterpret_cast<unsigned char*>(plain_.data());
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex2(context_, nullptr, nullptr, kZeroBlock.data(), nullptr) != 1 ||
        EVP_DecryptUpdate(context_, output, &written,
                          reinterpret_cast<const unsigned char*>(cipherText_.constData()),
                          static_cast<int>(cipherText_.size())) != 1 ||
        EVP_DecryptFinal_ex(context_, output + written, &last) != 1) {
        throw VXError("A catalog line could not be deciphered");
    }
    return QByteArrayView(plain_).first(written + last);
}

QByteArray CatalogKey() {
    return QByteArray(build_settings::kCatalogKeyText) +
           QByteArray::number(build_settings::kCatalogKeyNumber);
}

void CreateCatalogCipher() {
    VltxCFR = std::make_shared<const CatalogCipher>(CatalogKey());
    store::setLineDecipherSessions([cipher = VltxCFR]() -> store::LineDecipherSession {
        auto session = std::make_shared<CatalogCipher::LineSession>(*cipher);
        return [session](QByteArrayView line) { return session->decipher(line); };
    });
}

bool DecodeHexText(QStringView text, QByteArray& bytes) {
    return decodeHex(text, bytes);
}

QString VXProcessDB(const QString& line) {
    const CatalogCipher* cipher = VltxCFR.get();
    if (cipher == nullptr) {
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
