#include "platform/db/cipher_key.h"

#include <openssl/evp.h>

#include <array>
#include <mutex>
#include <vector>

namespace platform::db_detail {

namespace {

// The engine's default settings: PBKDF2-HMAC-SHA1 with this many rounds into a 256-bit key.
constexpr int kKdfIterations = 64000;
constexpr int kKeySize = 32;
// A few projects, templates and copies are open in one session; older keys are derived again.
constexpr std::size_t kRememberedKeys = 8;

struct Remembered
{
    QByteArray password;
    QByteArray salt;
    QByteArray rawKey;
};

std::mutex gMutex;
std::vector<Remembered> gKeys;

QByteArray Derive(const QByteArray& password, const QByteArray& salt)
{
    std::array<unsigned char, kKeySize> key{};
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                           kKdfIterations, kKeySize, key.data());
    const QByteArray bytes(reinterpret_cast<const char*>(key.data()), kKeySize);
    return QByteArrayLiteral("x'") + bytes.toHex() + QByteArrayLiteral("'");
}

}  // namespace

QByteArray RawCipherKey(const QByteArray& password, const QByteArray& salt)
{
    {
        const std::lock_guard lock(gMutex);
        for (const Remembered& r : gKeys) {
            if (r.password == password && r.salt == salt)
                return r.rawKey;
        }
    }
    QByteArray rawKey = Derive(password, salt);
    const std::lock_guard lock(gMutex);
    if (gKeys.size() >= kRememberedKeys)
        gKeys.erase(gKeys.begin());
    gKeys.push_back({password, salt, rawKey});
    return rawKey;
}

}  // namespace platform::db_detail
