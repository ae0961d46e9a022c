#pragma once

// Internal helper of the data-file layer: the cipher key of a password, derived once.

#include <QByteArray>

namespace platform::db_detail {

// Bytes of the salt at the start of an encrypted file.
inline constexpr int kCipherSaltSize = 16;

// The key that the engine's default cipher settings derive from password and a file's salt, as the raw
// key text ("x'…'") that the engine takes without deriving it again. The derivation is the costly part of
// opening an encrypted file; it runs once per password and salt in this process, so the check, the
// working copy (a byte copy with the same salt) and every later save of one project share it.
// A derivation under way is waited for, not started again.
QByteArray RawCipherKey(const QByteArray& password, const QByteArray& salt);
// PBKDF2 with HMAC-SHA1: size bytes of key from password and salt in the given number of rounds.
void Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, unsigned char* out, int size);
// Starts deriving that key on a worker thread unless it is known or under way; returns at once.
void PrepareRawCipherKey(const QByteArray& password, const QByteArray& salt);

}  // namespace platform::db_detail
