/*
 * Finds a catalogue database, reads its tables and turns the rows into deck plates and paper
 * sizes. The loaders fetch all rows through ReadCatalogueRows, insist on at least one with
 * RequireRows and then take the columns through the Required functions, which throw VbError on bad
 * data. Each loader fills a local list and hands it over at the end, so a failure leaves the
 * caller's data as it was.
 */
#include "common/data/catalogue.h"

#include "common/data/field_io.h"
#include "platform/files/program_files.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace common {

CatalogueLocation::CatalogueLocation(QString fileName, QString programFolder, QString userFolder)
    : fileName_(std::move(fileName)), programFolder_(std::move(programFolder)), userFolder_(std::move(userFolder))
{}

QString CatalogueLocation::ProgramPath() const
{
    return QDir(programFolder_).filePath(fileName_);
}

QString CatalogueLocation::UserCopyPath() const
{
    return QDir(userFolder_).filePath(fileName_);
}

// Looked up on each call, so the answer changes from the program's file to the user's copy as soon
// as that copy exists.
QString CatalogueLocation::ReadPath() const
{
    // Once a per-user copy exists it holds what was recorded so far.
    return QFileInfo::exists(UserCopyPath()) ? UserCopyPath() : ProgramPath();
}

QString CatalogueLocation::WritablePath() const
{
    return platform::WritableProgramFile(fileName_, userFolder_, programFolder_);
}

platform::Database OpenCatalogue(const QString& path, bool readOnly)
{
    // Opened exclusively even for reading; the caller should close the database soon.
    platform::Database::OpenFlags flags = platform::Database::Exclusive;
    if (readOnly) {
        flags |= platform::Database::ReadOnly;
    }
    return platform::Database::Open(path, QString(), flags);
}

QList<platform::DbRecord> ReadCatalogueRows(const QString& path, const QString& table)
{
    platform::Database db = OpenCatalogue(path, true);
    // The rows are fetched into a list of their own, so the database can be closed before they are
    // used.
    QList<platform::DbRecord> rows = db.ReadRows(table);
    db.Close();
    return rows;
}

// Takes the list by value and passes it on, so a call can wrap the reading directly in a loop or
// an assignment.
QList<platform::DbRecord> RequireRows(QList<platform::DbRecord> rows, const QString& table)
{
    if (rows.isEmpty()) {
        throw platform::VbError(platform::kDbNoCurrentRecord,
                                QStringLiteral("表「%1」にデータがありません。").arg(table));
    }
    return rows;
}

double RequiredNumber(const platform::DbRecord& row, const char* column, const QString& table)
{
    const QString name = QString::fromLatin1(column);
    if (const auto n = field_io::Number(row, name)) {
        return *n;
    }
    // Reached only when no number came out; this separates a column the table lacks from one whose
    // content is not a number, so that the message names the real cause.
    if (!row.Contains(name)) {
        throw platform::VbError(platform::kDbItemNotFound,
                                QStringLiteral("表「%1」に項目 %2 がありません。").arg(table, name));
    }
    throw platform::VbError(platform::kErrTypeMismatch,
                            QStringLiteral("表「%1」の項目 %2 に数値でない値があります。").arg(table, name));
}

std::int16_t RequiredInt(const platform::DbRecord& row, const char* column, const QString& table)
{
    return platform::CInt(RequiredNumber(row, column, table));
}

QString CatalogueText(const platform::DbRecord& row, const char* column)
{
    // Starts empty and has no error path of its own, unlike the numeric columns.
    QString text;
    field_io::Read(row, QString::fromLatin1(column), text);
    return text;
}

// Runs over the rows twice: first for the highest FkID, which sets the table's size, then to place
// each plate at its own id. With the ids 3, 0, 1 the table gets three entries, entry 3 records row
// 1, entry 1 records row 3, and entry 2 stays unfilled.
int LoadDeckPlateTable(const QString& path, DeckPlateTable& table)
{
    const QString name = QStringLiteral("覆工板");
    const QList<platform::DbRecord> rows = RequireRows(ReadCatalogueRows(path, name), name);
    int highest = -999;
    for (const platform::DbRecord& r : rows) {
        highest = std::max<int>(highest, RequiredInt(r, "FkID", name));
    }
    DeckPlateTable entries;
    // Without a positive id the size is 0; the negative maximum must not reach Resize.
    entries.Resize(std::max(highest, 0));
    int rowNumber = 0;
    for (const platform::DbRecord& r : rows) {
        // Counted before the skip below, so the stored number is the position among all rows read,
        // not among those kept.
        ++rowNumber;
        const int id = RequiredInt(r, "FkID", name);
        // Entries are numbered from 1, so smaller ids have no place in the table. If an id occurs
        // twice, the later row replaces the earlier.
        if (id < 1) {
            continue;
        }
        entries(id) = DeckPlateSpec{static_cast<std::int16_t>(rowNumber), RequiredInt(r, "Length", name),
                                    RequiredInt(r, "Breadth", name), RequiredInt(r, "Thickness", name)};
    }
    table = std::move(entries);
    // The highest id, not the number of plates; it is 0 or negative when no row had a usable id.
    return highest;
}

void LoadPaperSizes(const QString& path, PaperSizeList& list)
{
    const QString table = QStringLiteral("用紙サイズ");
    PaperSizeList read;
    for (const platform::DbRecord& r : RequireRows(ReadCatalogueRows(path, table), table)) {
        read.Append(PaperSize{CatalogueText(r, "Name"), RequiredNumber(r, "Width", table),
                              RequiredNumber(r, "Height", table), RequiredNumber(r, "LeftMargin", table),
                              RequiredNumber(r, "RightMargin", table), RequiredNumber(r, "TopMargin", table),
                              RequiredNumber(r, "BottomMargin", table)});
    }
    // Replaces the whole list and does not add to what the caller had.
    list = std::move(read);
}

// Prefers the paper named exactly "A1" and otherwise takes the first in the catalogue. When
// loading throws VbError, paper keeps the value it came with.
void ReadDefaultPaper(const QString& path, PaperSize& paper)
{
    try {
        PaperSizeList papers;
        LoadPaperSizes(path, papers);
        for (const PaperSize& p : papers) {
            if (p.Name == QLatin1String("A1")) {
                paper = p;
                return;
            }
        }
        if (!papers.IsEmpty()) {
            paper = papers(1);
        }
    } catch (const platform::VbError&) {
        // no catalogue: the paper stays unset and the options check asks for one
    }
}

}  // namespace common
