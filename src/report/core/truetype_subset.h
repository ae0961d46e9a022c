#pragma once

#include <QByteArray>
#include <functional>
#include <set>

namespace report {

// The tables of one font face by their four-letter tag; an empty array for a table the face lacks.
using FontTables = std::function<QByteArray(const char* tag)>;

// The design metrics a PDF font descriptor carries, in font units.
struct TrueTypeMetrics {
    int unitsPerEm = 1000;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int ascender = 0;
    int descender = 0;
    double italicAngle = 0;
    int underlineThickness = 0;
    bool bold = false;
    bool italic = false;
};

// Whether a document may carry the face: it has TrueType outlines and its licence bits allow embedding
// (neither "restricted" nor "bitmap only").
bool CanEmbedTrueType(const FontTables& tables);

TrueTypeMetrics ReadTrueTypeMetrics(const FontTables& tables);

// The advance widths of the glyphs in font units (the last metric repeats past numberOfHMetrics).
int TrueTypeAdvance(const QByteArray& hhea, const QByteArray& hmtx, quint32 glyph);

// The PostScript name of the face, or an empty array.
QByteArray TrueTypePostScriptName(const QByteArray& name);

// A TrueType file of the face that keeps every glyph id but only the outlines of the glyphs given, of the
// glyphs they are built from and of glyph 0: a PDF reader can keep using the face's own glyph ids. Empty
// when the face's tables are missing or damaged.
QByteArray SubsetTrueType(const FontTables& tables, const std::set<quint32>& glyphs);

}  // namespace report
