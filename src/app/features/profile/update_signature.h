#pragma once

#include <QByteArrayView>

namespace qv {

// True only when `signature` (64 bytes) is the Ed25519 signature of `data`
// by the holder of `publicKey` (its 32 raw bytes). Keys and signatures of
// another length, and every failure of the check itself, are false.
bool ed25519Verifies(QByteArrayView publicKey, QByteArrayView data, QByteArrayView signature);

} // namespace qv
