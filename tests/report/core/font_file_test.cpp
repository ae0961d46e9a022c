/*
 * Checks how a font face is traced back to its file and how that file is read. Two tests hand the
 * font engine's head and name tables to ReportFontFileOf: the report's four faces must get a file
 * whose tables equal the engine's byte for byte, while altered or empty tables get null. The third
 * writes small files by hand and opens MappedFontFile on them directly.
 */
#include "report/core/font_file.h"

#include "platform/canvas/text_metrics.h"

#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace report {
namespace {

TEST(ReportFontFile, EachReportFaceReadsTheSameTablesInPlaceAsFromTheFontEngine)
{
    for (const char* name : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"}) {
        const QRawFont raw = QRawFont::fromFont(platform::MetricsFor(platform::FontSpec{QString::fromUtf8(name)}).font);
        ASSERT_TRUE(raw.isValid()) << name;
        const MappedFontFile* file = ReportFontFileOf(raw.fontTable("head"), raw.fontTable("name"));
        ASSERT_NE(file, nullptr) << name;
        for (const char* tag : {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "OS/2", "post", "cvt ", "fpgm", "prep"})
            EXPECT_TRUE(file->Table(tag) == raw.fontTable(tag)) << name << " " << tag;
        // A tag the file lacks gives an empty array.
        EXPECT_TRUE(file->Table("none").isEmpty());
    }
}

TEST(ReportFontFile, AFaceFromElsewhereHasNoFile)
{
    const QRawFont raw = QRawFont::fromFont(platform::MetricsFor(platform::FontSpec{}).font);
    QByteArray otherHead = raw.fontTable("head");
    // Flipping the lowest bit changes the byte whatever it held, and the name table stays as it
    // is, so the mismatch rests on head alone.
    otherHead[4] = char(otherHead[4] ^ 1);  // another font revision
    EXPECT_EQ(ReportFontFileOf(otherHead, raw.fontTable("name")), nullptr);
    EXPECT_EQ(ReportFontFileOf({}, {}), nullptr);
}

TEST(MappedFontFile, OpensOnlyATrueTypeFaceWithASoundTableDirectory)
{
    QTemporaryDir dir;
    // One table "abcd" of 4 bytes after the 12-byte header (version, one table) and its 16-byte record
    // (tag, checksum, offset 28, length 4).
    const QByteArray header = QByteArray::fromHex("000100000001001000000000");
    const QByteArray record = QByteArray::fromHex("61626364000000000000001c00000004");
    // "DA" leaves 30 bytes where the record needs 28 + 4 = 32, and eight bytes of record end the
    // file at byte 20, inside the directory.
    const struct {
        const char* what;
        QByteArray content;
        bool opens;
    } cases[] = {
        {"sound", header + record + "DATA", true},
        {"table past the end", header + record + "DA", false},
        {"directory past the end", header + record.left(8), false},
        {"OpenType outlines", QByteArray("OTTO") + header.mid(4) + record + "DATA", false},
        {"not a font", "hello, world", false},
        {"empty", {}, false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        // Closing flushes the buffered bytes, so the mapping sees the whole content.
        out.close();
        const MappedFontFile file(path);
        EXPECT_EQ(file.IsOpen(), c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(file.Table("abcd"), QByteArray("DATA"));
        }
    }
    EXPECT_FALSE(MappedFontFile(dir.filePath(QStringLiteral("missing"))).IsOpen());
}

}  // namespace
}  // namespace report
