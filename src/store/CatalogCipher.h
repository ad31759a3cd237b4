#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

using evp_cipher_st = struct evp_cipher_st;
using evp_cipher_ctx_st = struct evp_cipher_ctx_st;

namespace InfoWindowMethods {

// AES-128-CBC deciphering with PKCS#7 padding and an all-zero initial block for every
// line. The object holds only the key and the algorithm: every call makes a cipher
// context of its own, so the loader threads may decipher at the same time.
class CatalogCipher {
  public:
    explicit CatalogCipher(const QByteArray& key);
    ~CatalogCipher();
    CatalogCipher(const CatalogCipher&) = delete;
    CatalogCipher& operator=(const CatalogCipher&) = delete;

    // Raises VXError when the text is not a whole number of blocks or its padding is bad.
    QByteArray decipher(const QByteArray& cipherText) const;

    // Deciphers stored lines one after another with a single cipher context; one per load,
    // never shared between threads.
    class LineSession {
      public:
        explicit LineSession(const CatalogCipher& cipher);
        ~LineSession();
        LineSession(const LineSession&) = delete;
        LineSession& operator=(const LineSession&) = delete;

        // The plain bytes of a stored line of hexadecimal text, valid until the next call;
        // an empty line stays empty. Raises VXError as VXProcessDB does.
        QByteArrayView decipher(QByteArrayView line);

      private:
        evp_cipher_ctx_st* context_;
        QByteArray cipherText_;
        QByteArray plain_;
    };

  private:
    QByteArray key_;
    evp_cipher_st* algorithm_;
};

// The 16-byte key: the key text of the build followed by the decimal digits of its number.
QByteArray CatalogKey();

// The catalog cipher; null until CreateCatalogCipher runs at the start of start-up,
// which also makes VXProcessDB the documents' decipher for the catalog files.
extern std::shared_ptr<const CatalogCipher> VltxCFR;
void CreateCatalogCipher();

// Hexadecimal text to bytes; false when the text is not pairs of hexadecimal digits.
bool DecodeHexText(QStringView text, QByteArray& bytes);

// One stored line of an enciphered catalog file back to its plain line. An empty line
// stays empty. Raises VXError when the cipher does not exist or the line cannot be
// decoded or deciphered.
QString VXProcessDB(const QString& line);

}  // namespace InfoWindowMethods
