/*
 * Reads TrueType tables, fetched by tag through a FontTables callable, to decide whether a font
 * may be embedded, to report its metrics and PostScript name, and to build a smaller font file
 * holding a chosen set of glyphs. The byte helpers at the top handle the big-endian numbers that
 * the rest relies on. SubsetTrueType widens the glyph set with the parts of composite glyphs,
 * rebuilds glyf, loca and hmtx around it, then writes the table directory and the checksums. Glyph
 * numbers do not change, so text that already refers to them stays valid. An empty result means
 * that the tables did not fit together.
 */
#include "report/core/truetype_subset.h"

#include <algorithm>
#include <array>
#include <vector>

namespace report {
namespace {

quint32 U16(const QByteArray& b, qsizetype at)
{
    // Reading past the end gives 0, so a missing or short table yields zero fields and callers
    // check only the sizes that matter to them.
    if (at < 0 || at + 2 > b.size())
        return 0;
    return (quint32(static_cast<uchar>(b.at(at))) << 8) | static_cast<uchar>(b.at(at + 1));
}

int S16(const QByteArray& b, qsizetype at)
{
    // The 16-bit cast brings the sign back: 0xFFFF becomes -1, not 65535.
    return static_cast<qint16>(static_cast<quint16>(U16(b, at)));
}

quint32 U32(const QByteArray& b, qsizetype at)
{
    return (U16(b, at) << 16) | U16(b, at + 2);
}

// Unlike U16 this does not check the range; the caller must have sized b already.
void Put16(QByteArray& b, qsizetype at, quint32 v)
{
    b[at] = static_cast<char>((v >> 8) & 0xff);
    b[at + 1] = static_cast<char>(v & 0xff);
}

void Put32(QByteArray& b, qsizetype at, quint32 v)
{
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v & 0xffff);
}

void Append16(QByteArray& b, quint32 v)
{
    b.append(static_cast<char>((v >> 8) & 0xff));
    b.append(static_cast<char>(v & 0xff));
}

void Append32(QByteArray& b, quint32 v)
{
    Append16(b, v >> 16);
    Append16(b, v & 0xffff);
}

// Sum of the big-endian 32-bit words, wrapping on overflow. A tail of one to three bytes counts as
// if padded with zeros: 00 00 00 01 80 gives 1 + 0x80000000 = 0x80000001. Table data can therefore
// be summed before it is padded in the file.
quint32 CheckSum(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype whole = b.size() & ~qsizetype(3);
    quint32 sum = 0;
    for (qsizetype i = 0; i < whole; i += 4)
        sum += (quint32(p[i]) << 24) | (quint32(p[i + 1]) << 16) | (quint32(p[i + 2]) << 8) | p[i + 3];
    quint32 last = 0;
    for (qsizetype i = whole; i < whole + 4; ++i)
        last = (last << 8) | (i < b.size() ? p[i] : 0u);
    return sum + (whole < b.size() ? last : 0u);
}

// Glyph offsets into glyf, numGlyphs + 1 of them; empty when loca does not fit the glyf table.
std::vector<quint32> ReadLoca(const QByteArray& loca, bool longFormat, quint32 numGlyphs, qsizetype glyfSize)
{
    const qsizetype entry = longFormat ? 4 : 2;
    if (loca.size() < entry * (qsizetype(numGlyphs) + 1))
        return {};
    std::vector<quint32> offsets(numGlyphs + 1);
    for (quint32 g = 0; g <= numGlyphs; ++g) {
        // The short format stores half the offset, so a stored 50 means byte 100.
        offsets[g] = longFormat ? U32(loca, g * 4) : U16(loca, g * 2) * 2;
        // Offsets must rise or stay equal and end within glyf; later code subtracts neighbours to
        // get a glyph's length without checking again.
        if (offsets[g] > glyfSize || (g > 0 && offsets[g] < offsets[g - 1]))
            return {};
    }
    return offsets;
}

// Walks the parts of the composite glyph in data[start, end), calling part(offset of its flags, flags, glyph
// id); gives the offset after the last part, or -1 when the glyph ends before it.
template <typename Part>
qsizetype ForEachPart(const QByteArray& data, qsizetype start, qsizetype end, Part part)
{
    constexpr quint32 kWords = 0x0001, kScale = 0x0008, kMore = 0x0020, kXYScale = 0x0040, kTwoByTwo = 0x0080;
    // The parts follow the 10-byte glyph header. Starting with kMore set makes the loop read the
    // first part.
    qsizetype at = start + 10;
    quint32 flags = kMore;
    while (flags & kMore) {
        if (at + 4 > end)
            return -1;
        flags = U16(data, at);
        part(at, flags, U16(data, at + 2));
        // Flags and glyph id take 4 bytes, then come two arguments of a word or a byte each, then
        // an optional scale. With flags 0x0021 a part takes 8 bytes and another follows it.
        at += 4 + ((flags & kWords) ? 4 : 2);
        if (flags & kScale)
            at += 2;
        else if (flags & kXYScale)
            at += 4;
        else if (flags & kTwoByTwo)
            at += 8;
    }
    return at <= end ? at : -1;
}

// A composite glyph names its parts, and a part may be composite too; they must all come along.
void AddComponents(const QByteArray& glyf, const std::vector<quint32>& loca, quint32 glyph, std::set<quint32>& keep)
{
    std::vector<quint32> pending{glyph};
    while (!pending.empty()) {
        const quint32 g = pending.back();
        pending.pop_back();
        const qsizetype start = loca[g];
        const qsizetype end = loca[g + 1];
        // A negative contour count marks a composite glyph; simple and empty glyphs have no parts
        // to follow.
        if (end - start < 10 || S16(glyf, start) >= 0)
            continue;
        ForEachPart(glyf, start, end, [&](qsizetype, quint32, quint32 part) {
            // Only a newly inserted part is queued, so shared parts are walked once and glyphs
            // that refer to each other cannot loop forever. The bound keeps loca[part + 1]
            // readable.
            if (part + 1 < loca.size() && keep.insert(part).second)
                pending.push_back(part);
        });
    }
}

// The glyph without its hinting instructions: a PDF reader scales outlines itself, and the instructions are
// as large as the outlines. A glyph it cannot read goes as it is.
QByteArray WithoutInstructions(const QByteArray& glyph)
{
    const int contours = S16(glyph, 0);
    if (glyph.size() < 10)
        return glyph;
    if (contours >= 0) {
        // The instruction length sits behind the contour end points, 2 bytes each: with 2 contours
        // it is at byte 14. The length field itself must stay, set to zero, because the outline
        // data is found after it.
        const qsizetype at = 10 + 2 * qsizetype(contours);
        const qsizetype length = U16(glyph, at);
        if (at + 2 + length > glyph.size() || length == 0)
            return glyph;
        return glyph.left(at) + QByteArray(2, '\0') + glyph.mid(at + 2 + length);
    }
    constexpr quint32 kInstructions = 0x0100;
    QByteArray out = glyph;
    const qsizetype end = ForEachPart(glyph, 0, glyph.size(), [&out](qsizetype at, quint32 flags, quint32) {
        // The flag has to go from the parts as well, or a reader would expect an instruction block
        // after the last one, where the glyph is now cut off.
        Put16(out, at, flags & ~kInstructions);
    });
    return end < 0 ? glyph : out.left(end);
}

// The horizontal metrics with those of the glyphs left out set to zero: they compress to nothing.
QByteArray KeptMetrics(const QByteArray& hhea, const QByteArray& hmtx, quint32 numGlyphs, const std::set<quint32>& keep)
{
    const quint32 longMetrics = U16(hhea, 34);
    // The table has longMetrics entries of 4 bytes (advance and side bearing), then 2-byte side
    // bearings for the remaining glyphs. An hmtx too short for that gives an empty result, which
    // makes SubsetTrueType give up.
    if (longMetrics == 0 || longMetrics > numGlyphs ||
        hmtx.size() < 4 * qsizetype(longMetrics) + 2 * qsizetype(numGlyphs - longMetrics))
        return {};
    QByteArray out(hmtx.size(), '\0');
    for (quint32 g : keep) {
        if (g < longMetrics) {
            Put32(out, 4 * g, U32(hmtx, 4 * g));
        } else if (g < numGlyphs) {
            const qsizetype at = 4 * qsizetype(longMetrics) + 2 * qsizetype(g - longMetrics);
            Put16(out, at, U16(hmtx, at));
        }
    }
    return out;
}

}  // namespace

bool CanEmbedTrueType(const FontTables& tables)
{
    if (tables("glyf").isEmpty() || tables("loca").isEmpty() || tables("head").size() < 54)
        return false;
    const QByteArray os2 = tables("OS/2");
    const quint32 fsType = U16(os2, 8);
    constexpr quint32 kRestricted = 0x0002, kBitmapOnly = 0x0200;
    // The low bits are compared as a whole: 0x0002 alone refuses, while 0x0006 passes because a
    // milder permission is set too. An empty OS/2 table reads as 0 and passes.
    return (fsType & 0x000f) != kRestricted && !(fsType & kBitmapOnly);
}

TrueTypeMetrics ReadTrueTypeMetrics(const FontTables& tables)
{
    TrueTypeMetrics m;
    const QByteArray head = tables("head");
    const QByteArray hhea = tables("hhea");
    const QByteArray post = tables("post");
    const QByteArray os2 = tables("OS/2");
    // A zero here keeps the default of TrueTypeMetrics.
    if (const int em = static_cast<int>(U16(head, 18)); em > 0)
        m.unitsPerEm = em;
    m.xMin = S16(head, 36);
    m.yMin = S16(head, 38);
    m.xMax = S16(head, 40);
    m.yMax = S16(head, 42);
    m.ascender = S16(hhea, 4);
    m.descender = S16(hhea, 6);
    // The angle is signed 16.16 fixed point: 0xFFF40000 gives -12.0.
    m.italicAngle = static_cast<qint32>(U32(post, 4)) / 65536.0;
    m.underlineThickness = S16(post, 10);
    const quint32 macStyle = U16(head, 44);
    const quint32 fsSelection = U16(os2, 62);
    // Bold and italic are each recorded in both head and OS/2; either one is enough.
    m.bold = (macStyle & 1) || (fsSelection & 0x20);
    m.italic = (macStyle & 2) || (fsSelection & 1);
    return m;
}

int TrueTypeAdvance(const QByteArray& hhea, const QByteArray& hmtx, quint32 glyph)
{
    const quint32 count = U16(hhea, 34);
    if (count == 0)
        return 0;
    // Glyphs beyond the last long entry share its advance: with count 3, glyph 10 reads entry 2 at
    // byte 8.
    return static_cast<int>(U16(hmtx, 4 * std::min(glyph, count - 1)));
}

QByteArray TrueTypePostScriptName(const QByteArray& name)
{
    const quint32 count = U16(name, 2);
    const quint32 strings = U16(name, 4);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype rec = 6 + 12 * qsizetype(i);
        if (rec + 12 > name.size())
            break;
        const quint32 platform = U16(name, rec);
        // Name id 6 is the PostScript name. Records for other platforms are skipped, and the first
        // record that leaves usable characters wins.
        if (U16(name, rec + 6) != 6 || (platform != 1 && platform != 3))
            continue;
        const qsizetype length = U16(name, rec + 8);
        const qsizetype at = strings + U16(name, rec + 10);
        if (at + length > name.size())
            continue;
        QByteArray out;
        // Windows names are UTF-16; a PostScript name is ASCII either way.
        const qsizetype step = platform == 3 ? 2 : 1;
        // Starts at the low byte of each UTF-16 unit, or at the first byte when a character is a
        // single byte.
        for (qsizetype k = at + step - 1; k < at + length; k += step) {
            const char c = name[k];
            // Spaces, control characters and delimiters cannot stand in a PostScript name and are
            // dropped.
            if (c > ' ' && c < 127 && !QByteArray("[](){}<>/%").contains(c))
                out.append(c);
        }
        if (!out.isEmpty())
            return out;
    }
    return {};
}

QByteArray SubsetTrueType(const FontTables& tables, const std::set<quint32>& glyphs)
{
    QByteArray head = tables("head");
    const QByteArray maxp = tables("maxp");
    const QByteArray glyf = tables("glyf");
    if (head.size() < 54 || maxp.size() < 6 || glyf.isEmpty())
        return {};
    const quint32 numGlyphs = U16(maxp, 4);
    const std::vector<quint32> loca = ReadLoca(tables("loca"), S16(head, 50) != 0, numGlyphs, glyf.size());
    if (loca.empty())
        return {};

    // Glyph 0 is the one shown for missing characters, so it is kept even when not asked for.
    std::set<quint32> keep{0};
    for (quint32 g : glyphs) {
        // A glyph already inserted as a part of another has had its own parts followed, so it can
        // be skipped.
        if (g < numGlyphs && keep.insert(g).second)
            AddComponents(glyf, loca, g, keep);
    }
    // Glyph 0 was in the set from the start, so the loop never follows its parts.
    AddComponents(glyf, loca, 0, keep);

    QByteArray newGlyf;
    std::vector<quint32> newLoca(numGlyphs + 1, 0);
    auto kept = keep.begin();
    for (quint32 g = 0; g < numGlyphs; ++g) {
        // Each glyph gets an entry, kept or not; one left out has the same offset as its
        // successor, which means an empty outline. The set is sorted, so kept moves along in step
        // with g.
        newLoca[g] = static_cast<quint32>(newGlyf.size());
        if (kept != keep.end() && *kept == g) {
            newGlyf.append(WithoutInstructions(glyf.mid(loca[g], loca[g + 1] - loca[g])));
            // The padding also keeps offsets even, so halving them for the short loca loses
            // nothing.
            while (newGlyf.size() % 4)
                newGlyf.append('\0');
            ++kept;
        }
    }
    newLoca[numGlyphs] = static_cast<quint32>(newGlyf.size());
    // 0x1fffe is twice 0xffff, the largest offset the short format can hold.
    const bool longLoca = newGlyf.size() > 0x1fffe;
    QByteArray newLocaTable(qsizetype(newLoca.size()) * (longLoca ? 4 : 2), '\0');
    for (size_t g = 0; g < newLoca.size(); ++g) {
        if (longLoca)
            Put32(newLocaTable, qsizetype(g) * 4, newLoca[g]);
        else
            Put16(newLocaTable, qsizetype(g) * 2, newLoca[g] / 2);
    }
    // The file-wide checksum field must be zero while the sums are taken; it is filled in at the
    // very end.
    Put32(head, 8, 0);
    // Must match the format just written, which may differ from the source font's.
    Put16(head, 50, longLoca ? 1 : 0);

    // In tag order, as the table directory must be.
    std::vector<std::pair<const char*, QByteArray>> out;
    for (const char* tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        QByteArray data;
        if (qstrcmp(tag, "glyf") == 0)
            data = newGlyf;
        else if (qstrcmp(tag, "hmtx") == 0)
            data = KeptMetrics(tables("hhea"), tables("hmtx"), numGlyphs, keep);
        else if (qstrcmp(tag, "loca") == 0)
            data = newLocaTable;
        else if (qstrcmp(tag, "head") == 0)
            data = head;
        else
            data = tables(tag);
        if (!data.isEmpty())
            out.emplace_back(tag, data);
    }
    if (out.size() < 6 ||
        std::none_of(out.begin(), out.end(), [](const auto& t) { return qstrcmp(t.first, "hmtx") == 0; }))
        return {};

    const quint32 count = static_cast<quint32>(out.size());
    quint32 power = 1, log2 = 0;
    // Finds the largest power of two not above count for the directory's search fields: 9 tables
    // give power 8 and log2 3, so the fields are 128, 3 and 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray file;
    Append32(file, 0x00010000);
    Append16(file, count);
    Append16(file, power * 16);
    Append16(file, log2);
    Append16(file, count * 16 - power * 16);
    // Table data begins after the 12-byte header and 16 bytes per directory entry, at 156 for 9
    // tables.
    quint32 offset = 12 + 16 * count;
    qsizetype headOffset = 0;
    for (const auto& [tag, data] : out) {
        file.append(tag, 4);
        Append32(file, CheckSum(data));
        Append32(file, offset);
        Append32(file, static_cast<quint32>(data.size()));
        if (qstrcmp(tag, "head") == 0)
            headOffset = offset;
        // Offsets advance by the padded size, 8 for a 5-byte table, while the entry records the
        // real length. The padding loop below must round the same way.
        offset += static_cast<quint32>((data.size() + 3) & ~qsizetype(3));
    }
    for (const auto& entry : out) {
        file.append(entry.second);
        while (file.size() % 4)
            file.append('\0');
    }
    // Chosen so that the checksum of the finished file comes to 0xB1B0AFBA, so nothing may be
    // changed or appended afterwards.
    Put32(file, headOffset + 8, 0xB1B0AFBAu - CheckSum(file));
    return file;
}

}  // namespace report
