// The one-block compression of the hash is all a round needs; OpenSSL keeps it among its older calls.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/db/cipher_key.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>

#include <algorithm>
#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::db_detail {

namespace {

// The engine's default settings: PBKDF2-HMAC-SHA1 with this many rounds into a 256-bit key.
constexpr int kKdfIterations = 64000;
constexpr int kKeySize = 32;
// A few projects, templates and copies are open in one session; older keys are derived again.
constexpr std::size_t kRememberedKeys = 8;

struct Remembered {
    QByteArray password;
    QByteArray salt;
    std::shared_future<QByteArray> rawKey;  // ready, or still being derived
};

// Never destroyed: a derivation started early may still run while the process ends.
struct Keys {
    std::mutex mutex;
    std::vector<Remembered> remembered;
};

Keys& TheKeys()
{
    static Keys* keys = new Keys;
    return *keys;
}

void StoreDigest(const SHA_CTX& c, unsigned char* out)
{
    for (const SHA_LONG h : {c.h0, c.h1, c.h2, c.h3, c.h4}) {
        *out++ = static_cast<unsigned char>(h >> 24);
        *out++ = static_cast<unsigned char>(h >> 16);
        *out++ = static_cast<unsigned char>(h >> 8);
        *out++ = static_cast<unsigned char>(h);
    }
}

QByteArray Derive(const QByteArray& password, const QByteArray& salt)
{
    std::array<unsigned char, kKeySize> key{};
    Pbkdf2HmacSha1(password, salt, kKdfIterations, key.data(), kKeySize);
    const QByteArray bytes(reinterpret_cast<const char*>(key.data()), kKeySize);
    return QByteArrayLiteral("x'") + bytes.toHex() + QByteArrayLiteral("'");
}

// The key of password and salt when it is known or under way; otherwise the promise that the caller
// now keeps, registered so that nobody derives it a second time.
std::shared_future<QByteArray> Find(const QByteArray& password, const QByteArray& salt,
                                    std::shared_ptr<std::promise<QByteArray>>& promise)
{
    Keys& keys = TheKeys();
    const std::lock_guard lock(keys.mutex);
    for (const Remembered& r : keys.remembered) {
        if (r.password == password && r.salt == salt)
            return r.rawKey;
    }
    promise = std::make_shared<std::promise<QByteArray>>();
    std::shared_future<QByteArray> future = promise->get_future().share();
    if (keys.remembered.size() >= kRememberedKeys)
        keys.remembered.erase(keys.remembered.begin());
    keys.remembered.push_back({password, salt, future});
    return future;
}

}  // namespace

// Each round hashes one digest under the key: two compressions of a single block, started from the
// key's inner and outer states worked out once. The general routine copies, clears and frees its
// contexts every round and takes several times longer.
void Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, unsigned char* out, int size)
{
    constexpr int kBlock = SHA_CBLOCK;
    constexpr int kDigest = SHA_DIGEST_LENGTH;
    unsigned char key[kBlock] = {};
    if (password.size() > kBlock)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), static_cast<std::size_t>(password.size()),
             key);
    else
        std::memcpy(key, password.constData(), static_cast<std::size_t>(password.size()));
    unsigned char pad[kBlock];
    SHA_CTX inner;
    SHA_CTX outer;
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, kBlock);
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, kBlock);

    // A digest after the key's block, padded as the last block of an 84-byte message.
    unsigned char block[kBlock] = {};
    block[kDigest] = 0x80;
    block[kBlock - 2] = ((kBlock + kDigest) * 8) >> 8;
    block[kBlock - 1] = ((kBlock + kDigest) * 8) & 0xff;
    for (int index = 1, done = 0; done < size; ++index) {
        unsigned char u[kDigest];
        SHA_CTX c = inner;
        SHA1_Update(&c, salt.constData(), static_cast<std::size_t>(salt.size()));
        const unsigned char counter[4] = {static_cast<unsigned char>(index >> 24),
                                          static_cast<unsigned char>(index >> 16),
                                          static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA1_Update(&c, counter, sizeof counter);
        SHA1_Final(u, &c);
        c = outer;
        SHA1_Update(&c, u, kDigest);
        SHA1_Final(u, &c);
        unsigned char t[kDigest];
        std::memcpy(t, u, kDigest);
        for (int round = 1; round < rounds; ++round) {
            std::memcpy(block, u, kDigest);
            c = inner;
            SHA1_Transform(&c, block);
            StoreDigest(c, block);
            c = outer;
            SHA1_Transform(&c, block);
            StoreDigest(c, u);
            for (int k = 0; k < kDigest; ++k)
                t[k] ^= u[k];
        }
        const int take = std::min(kDigest, size - done);
        std::memcpy(out + done, t, static_cast<std::size_t>(take));
        done += take;
        OPENSSL_cleanse(t, sizeof t);
        OPENSSL_cleanse(u, sizeof u);
        OPENSSL_cleanse(&c, sizeof c);
    }
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
}

QByteArray RawCipherKey(const QByteArray& password, const QByteArray& salt)
{
    std::shared_ptr<std::promise<QByteArray>> promise;
    const std::shared_future<QByteArray> key = Find(password, salt, promise);
    if (promise)
        promise->set_value(Derive(password, salt));
    return key.get();
}

void PrepareRawCipherKey(const QByteArray& password, const QByteArray& salt)
{
    std::shared_ptr<std::promise<QByteArray>> promise;
    Find(password, salt, promise);
    if (!promise)
        return;
    std::thread([promise, password, salt] { promise->set_value(Derive(password, salt)); }).detach();
}

}  // namespace platform::db_detail
