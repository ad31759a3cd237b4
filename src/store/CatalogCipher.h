#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

using evp_cipher_st = struct evp_cipher_st;

namespace InfoWindowMethods {

// AES-128-CBC deciphering with PKCS#7 padding and an all-zero initial block. The object
// holds only the key and the algorithm: every call makes a cipher context of its own, so
// several loader threads may decipher at once.
class CatalogCipher {
  public:
    explicit CatalogCipher(const QByteArray& key);
    ~CatalogCipher();
    CatalogCipher(const CatalogCipher&) = delete;
    CatalogCipher& operator=(const CatalogCipher&) = delete;

    // Raises VXError when the text is not a whole number of blocks or its padding is bad.
    QByteArray decipher(const QByteArray& cipherText) const;

  private:
    QByteArray key_;
    evp_cipher_st* algorithm_;
};

// The 16-byte key: the key text of the build followed by the decimal digits of its number.
QByteArray CatalogKey();

// The catalog cipher; null until CreateCatalogCipher runs at the start of start-up,
// which also makes it the documents' decipher for the catalog files.
extern std::shared_ptr<const CatalogCipher> VltxCFR;
void CreateCatalogCipher();

// Hexadecimal text to bytes; false when the text is not pairs of hexadecimal digits.
bool DecodeHexText(QStringView text, QByteArray& bytes);

// One stored line of an enciphered catalog file back to its plain line. An empty line
// stays empty. Raises VXError when the cipher does not exist or the line cannot be
// decoded or deciphered.
QString VXProcessDB(const QString& line);

}  // namespace InfoWindowMethods
