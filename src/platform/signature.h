#pragma once
// Detached Ed25519 signatures: a file travels with the 64 signature bytes of its whole contents,
// made with a private key that never leaves the maker; the program checks them against the public
// key it carries before it trusts the file.

#include <QByteArray>

namespace signature {

inline constexpr int PublicKeySize = 32;
inline constexpr int SignatureSize = 64;

// True only when `signature` is a valid Ed25519 signature of `message` under `publicKey` (32 raw
// bytes). A key or signature of the wrong length is simply not valid.
bool verifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

}  // namespace signature
