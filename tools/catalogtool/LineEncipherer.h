#pragma once

#include <QByteArray>
#include <QString>

using evp_cipher_st = struct evp_cipher_st;

namespace catalogtool {

// Enciphers plain catalog lines the way the program deciphers them: AES-128-CBC with
// PKCS#7 padding, an all-zero initial block for every line, stored as hexadecimal text.
class LineEncipherer {
  public:
    explicit LineEncipherer(const QByteArray& key);
    ~LineEncipherer();
    LineEncipherer(const LineEncipherer&) = delete;
    LineEncipherer& operator=(const LineEncipherer&) = delete;

    QByteArray encipher(const QString& plainLine) const;

  private:
    QByteArray key_;
    evp_cipher_st* algorithm_;
};

}  // namespace catalogtool
