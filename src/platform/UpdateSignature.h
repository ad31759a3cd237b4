#pragma once

#include <QByteArray>

namespace platform {

// Whether the signature is the Ed25519 signature of the data by the 32-byte public key.
// Any malformed key or signature gives false.
bool VerifyEd25519(const QByteArray& data, const QByteArray& signature,
                   const QByteArray& publicKey);

}  // namespace platform
