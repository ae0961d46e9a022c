#pragma once

#include "common/data/data_file.h"
#include "halvren/data/input_ranges.h"
#include "halvren/data/table_database.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace halvren {

inline const common::ProgramDescription kProgram{
    QStringLiteral("Halvren"), QStringLiteral("ライナープレート"), 1, 6, 21, common::FileCaption::TitleThenBaseName};
inline std::int32_t ProgramVersionNumber()
{
    return common::VersionNumber(kProgram);
}

inline const QString kTableDatabaseFileName = QStringLiteral("HalvTable.db");
inline const QString kBlankTemplateFileName = QStringLiteral("blank.hvdb");
inline const QString kDataFileExtension = QStringLiteral("hvd");
inline const QString kRegistryBase = QStringLiteral("Software\\Vessor Products\\Halvren\\2.0\\");

// Default of the data-file password setting. Never shown or logged.
inline constexpr const char* kDefaultDataFilePassword = "604QEWD";
// Default of the check-sheet password setting (the workbook protection). Never shown or logged.
inline constexpr const char* kDefaultCheckSheetPassword = "linerplate";

// Program-wide values fixed at start, shared by every open project.
struct ProgramEnvironment {
    QString programFolder;
    QString dataFilePassword = QString::fromLatin1(kDefaultDataFilePassword);
    QString checkSheetPassword = QString::fromLatin1(kDefaultCheckSheetPassword);
    TableDatabase tableDatabase;
    InputRanges ranges;
    QStringList FontList;  // screen fonts offered by the font lists
    // "organisation  user" as written into the file's Writer and Author
    QString writer;

    explicit ProgramEnvironment(QString programFolderPath);

    // The environment of the running program: its folder, the password settings and the registered user.
    static ProgramEnvironment ForProgram();
};

// Fills FontList with the fonts the font lists offer.
void BuildFontList(QStringList& fontList);
// 1-based index of an exact (case-sensitive) match in FontList; -1 when absent.
int FindFontIndex(const QStringList& fontList, const QString& name);

}  // namespace halvren
