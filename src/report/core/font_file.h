#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <map>

namespace report {

// A TrueType font file mapped into memory. Its tables are read in place: a document that uses a few
// hundred glyphs of a face touches those glyphs' outlines, not the megabytes of the whole face.
class MappedFontFile {
public:
    // Unusable (IsOpen false) unless the file is a single TrueType face with a sound table directory.
    explicit MappedFontFile(const QString& path);
    MappedFontFile(const MappedFontFile&) = delete;
    MappedFontFile& operator=(const MappedFontFile&) = delete;

    bool IsOpen() const { return data_ != nullptr; }
    // A view into the mapping, valid while the file is; empty when the face has no such table.
    QByteArray Table(const char* tag) const;

private:
    struct Extent {
        quint32 offset = 0;
        quint32 length = 0;
    };
    QFile file_;
    const uchar* data_ = nullptr;
    std::map<quint32, Extent> tables_;
};

// The report font file whose face has exactly these head and name tables (a face's identity and version),
// mapped once for the whole run; null when the face comes from elsewhere.
const MappedFontFile* ReportFontFileOf(const QByteArray& head, const QByteArray& name);

}  // namespace report
