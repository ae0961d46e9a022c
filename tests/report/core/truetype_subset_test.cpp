/*
 * Checks that SubsetTrueType cuts a face down to the requested glyphs without renumbering them,
 * and that CanEmbedTrueType follows the licence bits and the presence of outlines. Most tests use
 * TinyFace, a five-glyph face assembled byte by byte, whose Reader serves its tables to the code
 * under test; editing the table map damages the face. The resulting file is split again by
 * TablesOf and compared with outlines prepared beside the originals. The last test does the same
 * job on a real face and compares the drawn paths.
 */
#include "report/core/truetype_subset.h"

#include "platform/canvas/text_metrics.h"

#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace report {
namespace {

quint32 Read16(const QByteArray& b, qsizetype at)
{
    // Font data is big-endian. The casts to uchar keep a byte above 0x7f from being sign-extended
    // into the upper bits.
    return (quint32(uchar(b[at])) << 8) | uchar(b[at + 1]);
}

quint32 Read32(const QByteArray& b, qsizetype at)
{
    return (Read16(b, at) << 16) | Read16(b, at + 2);
}

void Write16(QByteArray& b, quint32 v)
{
    b.append(char(v >> 8)).append(char(v & 0xff));
}

std::map<std::string, QByteArray> TablesOf(const QByteArray& file)
{
    std::map<std::string, QByteArray> tables;
    const quint32 count = Read16(file, 4);
    for (quint32 i = 0; i < count; ++i) {
        // The table directory starts after a 12-byte header and has 16 bytes per record: tag,
        // checksum, offset, length. That is why the offset is read at 8 and the length at 12.
        const qsizetype rec = 12 + 16 * qsizetype(i);
        tables[file.mid(rec, 4).toStdString()] = file.mid(Read32(file, rec + 8), Read32(file, rec + 12));
    }
    return tables;
}

quint32 FileCheckSum(const QByteArray& file)
{
    // The unsigned sum wraps at 32 bits, as TrueType checksums require. One to three bytes left
    // over at the end would not be counted.
    quint32 sum = 0;
    for (qsizetype i = 0; i + 4 <= file.size(); i += 4)
        sum += Read32(file, i);
    return sum;
}

// Five glyphs: 0 and 1 simple, 2 built from 3, 3 simple with hinting instructions, 4 simple or (nested)
// built from 2; short loca.
struct TinyFace {
    std::map<std::string, QByteArray> tables;
    std::vector<QByteArray> glyphs;
    std::vector<QByteArray> subsetGlyphs;  // as a subset keeps them: without instructions

    explicit TinyFace(bool nested = false)
    {
        auto simple = [](char fill) {
            QByteArray g;
            Write16(g, 1);  // one contour
            g.append(QByteArray(10, fill));
            return g;
        };
        QByteArray composite;
        Write16(composite, 0xffff);  // numberOfContours -1
        composite.append(QByteArray(8, '\0'));
        Write16(composite, 0x0001 | 0x0008 | 0x0100);  // word arguments, a scale, instructions follow
        Write16(composite, 3);
        composite.append(QByteArray(4 + 2, '\0'));
        QByteArray compositeKept = composite;
        // The flag word starts at byte 10 and holds 0x0109. Clearing its high byte leaves 0x0009,
        // which drops the "instructions follow" bit; the copy was taken before the instruction
        // count and bytes were appended.
        compositeKept[10] = 0;
        Write16(composite, 2);
        composite.append("ii");
        QByteArray hinted;
        Write16(hinted, 1);
        hinted.append(QByteArray(8, 'c'));
        Write16(hinted, 0);  // end point of the contour
        Write16(hinted, 4);
        hinted.append("iiii");
        hinted.append("fxyz");
        // The first 12 bytes run through the contour's end point. A zero instruction length
        // replaces the 4 and its four bytes, and the outline data follows directly.
        QByteArray hintedKept = hinted.left(12) + QByteArray(2, '\0') + "fxyz";
        QByteArray outer;
        Write16(outer, 0xffff);
        outer.append(QByteArray(8, '\0'));
        Write16(outer, 0x0001);  // word arguments, the last part
        Write16(outer, 2);
        outer.append(QByteArray(4, '\0'));
        glyphs = {simple('a'), simple('b'), composite, hinted, nested ? outer : simple('d')};
        subsetGlyphs = {simple('a'), {}, compositeKept, hintedKept, {}};
        QByteArray glyf, loca;
        for (const QByteArray& g : glyphs) {
            // Short loca entries hold half the byte offset, so each glyph must have an even
            // length. The plain face has glyphs of 12, 12, 24, 22 and 12 bytes, giving entries 0,
            // 6, 12, 24, 35 and a final 41 that marks the end of glyph 4.
            Write16(loca, static_cast<quint32>(glyf.size() / 2));
            glyf.append(g);
        }
        Write16(loca, static_cast<quint32>(glyf.size() / 2));
        // The loca format field at byte 50 stays zero, which selects the short offsets built
        // above.
        QByteArray head(54, '\0');
        head[18] = 0x04;  // 1024 units per em
        QByteArray maxp;
        Write16(maxp, 0);
        Write16(maxp, 0x5000);
        Write16(maxp, 5);
        QByteArray hhea(36, '\0');
        hhea[35] = 3;  // glyphs 3 and 4 repeat the last advance
        QByteArray hmtx;
        for (int i = 0; i < 3; ++i) {
            Write16(hmtx, 500 + i);
            Write16(hmtx, 10 + i);
        }
        // Glyphs 3 and 4 have a side bearing but no advance of their own, so the table is 3 * 4 +
        // 2 * 2 = 16 bytes long.
        Write16(hmtx, 13);
        Write16(hmtx, 14);
        QByteArray os2(96, '\0');
        tables = {{"head", head}, {"maxp", maxp}, {"hhea", hhea}, {"hmtx", hmtx},
                  {"glyf", glyf}, {"loca", loca}, {"OS/2", os2},  {"cmap", QByteArray(20, 'x')}};
    }
    FontTables Reader() const
    {
        // Tables are looked up at the time of the call, and a missing one comes back empty. The
        // reader holds a pointer to this face and must not outlive it.
        return [this](const char* tag) {
            const auto it = tables.find(tag);
            return it == tables.end() ? QByteArray() : it->second;
        };
    }
};

TEST(SubsetTrueType, KeepsGlyphIdsAndTheOutlinesOfTheGlyphsUsedTheirPartsAndGlyphZero)
{
    const TinyFace face;
    const QByteArray file = SubsetTrueType(face.Reader(), {2});
    ASSERT_FALSE(file.isEmpty());
    // The adjustment field in head is meant to bring the sum of the whole file to this constant,
    // so a wrong table, offset or padding byte shows up here.
    EXPECT_EQ(FileCheckSum(file), 0xB1B0AFBAu);
    const auto tables = TablesOf(file);
    EXPECT_EQ(tables.count("cmap"), 0u);
    ASSERT_EQ(tables.count("loca"), 1u);
    const QByteArray& loca = tables.at("loca");
    const QByteArray& glyf = tables.at("glyf");
    ASSERT_EQ(loca.size(), 12);
    EXPECT_EQ(Read16(tables.at("maxp"), 4), 5u);
    for (int g = 0; g < 5; ++g) {
        const qsizetype from = Read16(loca, 2 * g) * 2, to = Read16(loca, 2 * g + 2) * 2;
        QByteArray expected = face.subsetGlyphs[size_t(g)];
        // Glyphs in the subset are padded to four bytes: the hinted one shrinks from 22 to 18
        // bytes and takes up 20. Glyph 1 expects nothing, so its two loca entries must be equal.
        while (expected.size() % 4)
            expected.append('\0');
        EXPECT_EQ(glyf.mid(from, to - from), expected) << "glyph " << g;
    }
    // The metrics of the glyphs left out are zero, the others as they were.
    EXPECT_EQ(tables.at("hmtx"), QByteArray::fromHex("01f4000a0000000001f6000c000d0000"));
}

TEST(SubsetTrueType, KeepsThePartsOfPartsOfAGlyph)
{
    const TinyFace face(true);
    const auto tables = TablesOf(SubsetTrueType(face.Reader(), {4}));
    ASSERT_EQ(tables.count("loca"), 1u);
    const QByteArray& loca = tables.at("loca");
    // Glyph 4 pulls in 2, which pulls in 3, and glyph 0 is kept regardless. Glyph 1 is used by
    // none of them.
    const bool kept[] = {true, false, true, true, true};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(Read16(loca, 2 * g + 2) > Read16(loca, 2 * g), kept[g]) << "glyph " << g;
}

TEST(SubsetTrueType, DamagedTablesGiveNoFile)
{
    // The request is for glyph 1 alone, yet damage elsewhere must be noticed too: in the second
    // case glyph 1 ends at byte 64 of an 82-byte glyf, and it is glyph 2 that runs on to 96. In
    // the third, glyph 1 itself goes from byte 16 back to 8.
    const struct {
        const char* what;
        std::string table;
        QByteArray bytes;
    } cases[] = {
        {"loca shorter than the glyph count", "loca", QByteArray(4, '\0')},
        {"loca pointing past glyf", "loca", QByteArray::fromHex("000000100020003000400050")},
        {"loca going backwards", "loca", QByteArray::fromHex("000000080004000800080008")},
        {"no glyf", "glyf", QByteArray()},
        {"head cut short", "head", QByteArray(20, '\0')},
        {"metrics cut short", "hmtx", QByteArray(8, '\0')},
    };
    for (const auto& c : cases) {
        TinyFace face;
        face.tables[c.table] = c.bytes;
        EXPECT_TRUE(SubsetTrueType(face.Reader(), {1}).isEmpty()) << c.what;
    }
}

TEST(CanEmbedTrueType, FollowsTheLicenceBitsAndNeedsTrueTypeOutlines)
{
    const struct {
        quint32 fsType;
        bool glyf;
        bool embeddable;
    } cases[] = {
        {0x0000, true, true},  {0x0004, true, true},  {0x0008, true, true},
        {0x0002, true, false}, {0x0200, true, false}, {0x0000, false, false},
    };
    for (const auto& c : cases) {
        TinyFace face;
        // The licence field is two bytes at offset 8 of OS/2, high byte first.
        face.tables["OS/2"][8] = char(c.fsType >> 8);
        face.tables["OS/2"][9] = char(c.fsType & 0xff);
        if (!c.glyf)
            face.tables.erase("glyf");
        EXPECT_EQ(CanEmbedTrueType(face.Reader()), c.embeddable) << std::hex << c.fsType << " glyf " << c.glyf;
    }
}

TEST(SubsetTrueType, AReportFaceSubsetDrawsTheUsedGlyphsAsTheWholeFaceDoes)
{
    const QRawFont whole = QRawFont::fromFont(platform::MetricsFor(platform::FontSpec{}).font);
    ASSERT_TRUE(whole.isValid());
    const FontTables tables = [&whole](const char* tag) { return whole.fontTable(tag); };
    ASSERT_TRUE(CanEmbedTrueType(tables));
    const QList<quint32> used = whole.glyphIndexesForString(QStringLiteral("計算書Ag"));
    const quint32 unused = whole.glyphIndexesForString(QStringLiteral("z")).value(0);
    const QByteArray file = SubsetTrueType(tables, {used.begin(), used.end()});
    ASSERT_FALSE(file.isEmpty());
    EXPECT_LT(file.size(), tables("glyf").size() / 4);

    const QRawFont subset(file, whole.pixelSize());
    ASSERT_TRUE(subset.isValid());
    // Glyph ids survive the subsetting, so the same number asks both fonts for the same character.
    for (quint32 g : used) {
        EXPECT_FALSE(subset.pathForGlyph(g).isEmpty()) << g;
        EXPECT_EQ(subset.pathForGlyph(g).boundingRect(), whole.pathForGlyph(g).boundingRect()) << g;
    }
    EXPECT_FALSE(whole.pathForGlyph(unused).isEmpty());
    EXPECT_TRUE(subset.pathForGlyph(unused).isEmpty());
}

}  // namespace
}  // namespace report
