#pragma once

// A program's table database: where it lies and the readers every program shares. The database is
// delivered next to the executable; where the program folder cannot be written, writers work on a
// per-user copy, and the readers read that copy from then on. Every reader opens the database and
// closes it before returning; failures throw platform::VbError with a message naming the table.

#include "common/core/paper_size.h"
#include "platform/db/database.h"
#include "platform/vb/bounded_array.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace common {

class CatalogueLocation {
public:
    // fileName: the database's name; programFolder: where it is delivered; userFolder: where the
    // per-user copy is made.
    CatalogueLocation(QString fileName, QString programFolder, QString userFolder);

    // The file the readers read: the per-user copy when one exists, else the delivered catalogue.
    QString ReadPath() const;
    QString ProgramPath() const;
    QString UserCopyPath() const;
    // The file the writers write: the delivered one when the program folder is writable, else the
    // per-user copy (made on first need).
    QString WritablePath() const;

private:
    QString fileName_;
    QString programFolder_;
    QString userFolder_;
};

// Opened exclusively, without a password.
platform::Database OpenCatalogue(const QString& path, bool readOnly);

// All rows of a table or query.
QList<platform::DbRecord> ReadCatalogueRows(const QString& path, const QString& table);
// A catalogue table without a single row offers nothing to choose from: the reader fails.
QList<platform::DbRecord> RequireRows(QList<platform::DbRecord> rows, const QString& table);
// A numeric catalogue value; a missing column, a Null or a text there ends the reader.
double RequiredNumber(const platform::DbRecord& row, const char* column, const QString& table);
std::int16_t RequiredInt(const platform::DbRecord& row, const char* column, const QString& table);
// A text column; Null or missing gives "".
QString CatalogueText(const platform::DbRecord& row, const char* column);

// One deck plate type, kept at the index of its FkID; RowNumber 0 marks an FkID that does not occur.
struct DeckPlateSpec {
    std::int16_t RowNumber = 0;
    std::int16_t Length = 0;
    std::int16_t Breadth = 0;
    std::int16_t Thickness = 0;

    bool operator==(const DeckPlateSpec&) const = default;
};
using DeckPlateTable = platform::OneBasedList<DeckPlateSpec>;  // index = FkID

// Table 覆工板 by FkID; returns the highest FkID.
int LoadDeckPlateTable(const QString& path, DeckPlateTable& table);
// Table 用紙サイズ in table order.
void LoadPaperSizes(const QString& path, PaperSizeList& list);
// The paper a project without a valid one gets: the "A1" row of the catalogue, or its first row when
// there is none named so. Without a readable catalogue the paper stays as it is.
void ReadDefaultPaper(const QString& path, PaperSize& paper);

}  // namespace common
