/*
 * Maps TrueType files and finds the report font that a given face came from. The constructor
 * checks the header and table directory and records where each table lies; Table then hands out
 * views without copying. ReportFontFileOf opens the registered font files on its first call and
 * compares their head and name tables with those given.
 */
#include "report/core/font_file.h"

#include "platform/fonts/font_registry.h"

#include <QtEndian>

#include <memory>
#include <vector>

namespace report {

MappedFontFile::MappedFontFile(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file_.size();
    const uchar* data = size >= 12 ? file_.map(0, size) : nullptr;
    if (!data)
        return;
    // Other signatures are refused, among them font collections (ttcf) and faces with CFF outlines
    // (OTTO).
    const quint32 version = qFromBigEndian<quint32>(data);
    if (version != 0x00010000 && version != qFromBigEndian<quint32>("true"))
        return;
    const quint32 count = qFromBigEndian<quint16>(data + 4);
    // The header takes 12 bytes and each record 16, so 10 tables need at least 172 bytes.
    if (12 + qint64(count) * 16 > size)
        return;
    for (quint32 i = 0; i < count; ++i) {
        const uchar* record = data + 12 + i * 16;
        const Extent extent{qFromBigEndian<quint32>(record + 8), qFromBigEndian<quint32>(record + 12)};
        // Summed in 64 bits, since offset plus length could wrap around in 32.
        if (qint64(extent.offset) + extent.length > size)
            return;
        tables_[qFromBigEndian<quint32>(record)] = extent;
    }
    // Set last: a file refused halfway keeps a null data_, and Table ignores the entries already
    // recorded.
    data_ = data;
}

QByteArray MappedFontFile::Table(const char* tag) const
{
    const auto it = data_ ? tables_.find(qFromBigEndian<quint32>(tag)) : tables_.end();
    if (it == tables_.end())
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data_ + it->second.offset),
                                   qsizetype(it->second.length));
}

const MappedFontFile* ReportFontFileOf(const QByteArray& head, const QByteArray& name)
{
    // Mapped for the rest of the run, as the font engine keeps them: the tables handed out stay valid.
    static const std::vector<std::unique_ptr<MappedFontFile>> files = [] {
        std::vector<std::unique_ptr<MappedFontFile>> open;
        for (const QString& path : platform::ReportFontFiles()) {
            auto file = std::make_unique<MappedFontFile>(path);
            if (file->IsOpen())
                open.push_back(std::move(file));
        }
        return open;
    }();
    // A missing table also reads as empty, so empty input would match a face that lacks it.
    if (head.isEmpty() || name.isEmpty())
        return nullptr;
    for (const auto& file : files) {
        if (file->Table("head") == head && file->Table("name") == name)
            return file.get();
    }
    return nullptr;
}

}  // namespace report
