#include "catalogtool/LineEncipherer.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "store/VXError.h"

namespace catalogtool {
namespace {

constexpr int kBlockSize = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

LineEncipherer::LineEncipherer(const QByteArray& key)
    : key_(key), algorithm_(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)) {
    if (algorithm_ == nullptr || key_.size() != kBlockSize) {
        EVP_CIPHER_free(algorithm_);
        throw VXError(QStringLiteral("The catalog key must be 16 bytes for AES-128-CBC"));
    }
}

LineEncipherer::~LineEncipherer() {
    EVP_CIPHER_free(algorithm_);
}

QByteArray LineEncipherer::encipher(const QString& plainLine) const {
    static constexpr std::array<unsigned char, kBlockSize> kZeroBlock{};
    const QByteArray plain = plainLine.toUtf8();
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    QByteArray cipherText(plain.size() + kBlockSize, Qt::Uninitialized);
    auto* output = reinterpret_cast<unsigned char*>(cipherText.data());
    int written = 0;
    int last = 0;
    if (!context ||
        EVP_EncryptInit_ex2(context.get(), algorithm_,
                            reinterpret_cast<const unsigned char*>(key_.constData()),
                            kZeroBlock.data(), nullptr) != 1 ||
        EVP_EncryptUpdate(context.get(), output, &written,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), output + written, &last) != 1) {
        throw VXError(QStringLiteral("A catalog line could not be enciphered"));
    }
    cipherText.truncate(written + last);
    return cipherText.toHex().toUpper();
}

}  // namespace catalogtool
