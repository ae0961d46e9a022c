#pragma once

// Damage that only the engine's own reading of a page can tell: a row's cell pointer of a table's first
// page is bent into the page's free space. In an encrypted file the page is decrypted, edited and
// encrypted again with a valid check code, as a fault of the writer would leave it. The row then reads
// back as a row of Nulls.

#include "platform/db/cipher_key.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <gtest/gtest.h>

#include <array>

namespace suite_testing {

namespace damaged_row_detail {

// The engine's default cipher settings: encrypted files have 1024-byte pages ending in 48 reserved bytes (the 16-byte IV, the
// 20-byte HMAC-SHA1 of the encrypted bytes, the IV and the page number, padding), AES-256-CBC, and a
// check key derived in 2 rounds from the key and the salt with every byte xor 0x3a.
constexpr int kPageSize = 1024;
constexpr int kReserve = 48;
constexpr int kIvSize = 16;
constexpr int kHmacSize = 20;

inline QByteArray Cbc(const QByteArray& in, const QByteArray& key, const QByteArray& iv, bool encrypt)
{
    QByteArray out(in.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                     reinterpret_cast<const unsigned char*>(in.constData()), int(in.size()));
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

inline QByteArray PageHmac(const QByteArray& hmacKey, const QByteArray& encryptedAndIv, quint32 page)
{
    const std::array<unsigned char, 4> number{static_cast<unsigned char>(page), static_cast<unsigned char>(page >> 8),
                                              static_cast<unsigned char>(page >> 16),
                                              static_cast<unsigned char>(page >> 24)};
    const QByteArray message = encryptedAndIv + QByteArray(reinterpret_cast<const char*>(number.data()), 4);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    HMAC(EVP_sha1(), hmacKey.constData(), int(hmacKey.size()), reinterpret_cast<const unsigned char*>(message.data()),
         std::size_t(message.size()), digest.data(), &size);
    return QByteArray(reinterpret_cast<const char*>(digest.data()), int(size));
}

// Bends the cell pointer of the row (0 = first) of the b-tree page into the page's free space, which is
// cleared first, so that the row is read from nothing. header: where the page's b-tree header starts.
inline void BendCellPointer(QByteArray& page, int header, int row)
{
    const auto byte = [&](int at) { return static_cast<unsigned char>(page[at]); };
    ASSERT_EQ(byte(header), 0x0d) << "not a leaf page of a table";
    const int cells = byte(header + 3) << 8 | byte(header + 4);
    const int contentStart = byte(header + 5) << 8 | byte(header + 6);
    ASSERT_LT(row, cells);
    const int freeStart = header + 8 + 2 * cells;
    ASSERT_GT(contentStart - freeStart, 16) << "no free space on the page";
    const int target = freeStart + 8;
    page.replace(target, 8, QByteArray(8, '\0'));
    page[header + 8 + 2 * row] = char(target >> 8);
    page[header + 8 + 2 * row + 1] = char(target & 0xff);
}

}  // namespace damaged_row_detail

// Damages the row (0 = first in row order) of the table in the file, encrypted with the password or plain.
inline void DamageRowInside(const QString& path, const QString& password, const QString& table, int row = 0)
{
    using namespace damaged_row_detail;
    qint64 rootPage = 0;
    bool encrypted = false;
    int pageSize = 0;
    {
        platform::Database db = platform::Database::Open(path, password, platform::Database::ReadOnly);
        rootPage =
            db.QueryValue(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?1"), {table}).toLongLong();
        encrypted = db.IsEncrypted();
        pageSize = db.QueryValue(QStringLiteral("PRAGMA page_size")).toInt();
    }
    if (encrypted) {
        ASSERT_EQ(pageSize, kPageSize);
    }
    ASSERT_GT(rootPage, 1) << table.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 at = (rootPage - 1) * pageSize;
    file.seek(at);
    QByteArray page = file.read(pageSize);
    ASSERT_EQ(page.size(), pageSize);
    if (!encrypted) {
        BendCellPointer(page, 0, row);
    } else {
        file.seek(0);
        const QByteArray salt = file.read(platform::db_detail::kCipherSaltSize);
        QByteArray key(32, '\0');
        platform::db_detail::Pbkdf2HmacSha1(password.toUtf8(), salt, 64000,
                                            reinterpret_cast<unsigned char*>(key.data()), int(key.size()));
        QByteArray hmacSalt = salt;
        for (char& c : hmacSalt)
            c = char(c ^ 0x3a);
        QByteArray hmacKey(32, '\0');
        platform::db_detail::Pbkdf2HmacSha1(key, hmacSalt, 2, reinterpret_cast<unsigned char*>(hmacKey.data()),
                                            int(hmacKey.size()));
        const int size = kPageSize - kReserve;
        const QByteArray iv = page.mid(size, kIvSize);
        ASSERT_EQ(PageHmac(hmacKey, page.left(size + kIvSize), quint32(rootPage)), page.mid(size + kIvSize, kHmacSize))
            << "the page check of the file is not the one expected";
        QByteArray plain = Cbc(page.left(size), key, iv, false);
        BendCellPointer(plain, 0, row);
        const QByteArray encryptedPage = Cbc(plain, key, iv, true);
        page.replace(0, size, encryptedPage);
        page.replace(size + kIvSize, kHmacSize, PageHmac(hmacKey, page.left(size + kIvSize), quint32(rootPage)));
    }
    file.seek(at);
    ASSERT_EQ(file.write(page), pageSize);
}

}  // namespace suite_testing
