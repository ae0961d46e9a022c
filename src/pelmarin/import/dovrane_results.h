#pragma once

// What the shaft drawing takes from an earth-retaining data file: its title and choices, and the result
// tables a finished calculation left in it. The file is opened read-only and never written.

#include "common/core/member_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class AppSettings;
class Database;
}  // namespace platform

namespace pelmarin {

using common::MemberSpec;

// One strut level: its depth (m) and the members the calculation chose; H sections with thicknesses in
// 0.1 mm. A member the calculation did not store reads as all 0.
struct ImportedLevel {
    double DanH = 0;
    MemberSpec Hr;
    MemberSpec Kr1;  // vertical strut (case 1)
    MemberSpec Kr2;  // horizontal strut (case 2)
    MemberSpec Hi;   // corner brace

    bool operator==(const ImportedLevel&) const = default;
};

struct ImportedLagging {
    double Loc = 0;  // m
    double t = 0;    // cm

    bool operator==(const ImportedLagging&) const = default;
};

struct DovraneResults {
    // 初期データ, 0 read as 1 as the earth-retaining program calculates with it; Type and KIJUN may lie
    // outside their choices
    QString Title;
    std::int16_t Type = 0;   // 1 braced, 2 self-supporting
    std::int16_t KIND = 0;   // 1 sheet pile, 2 soldier pile with lagging, 3 SMW
    std::int16_t KIJUN = 0;  // design standard 1..6

    // 計算結果１
    QDateTime Date;
    double Depth = 0;
    double Neire = 0;
    QString Yaita;  // sheet-pile name (KIND 1)
    std::int16_t YtW = 0;
    std::int16_t YtH = 0;
    MemberSpec pile;  // soldier pile (KIND 2 and 3), count 1
    double Oyb = 0;   // its flange width as stored, mm
    double OySpn = 0;
    std::int16_t NYkYt = 0;
    double Breadth = 0;
    double Length = 0;
    std::int16_t Ndan = 0;
    std::int16_t NHrCs = 0;
    std::int16_t NKrCs = 0;
    std::int16_t NHiCs = 0;
    std::int16_t ErrFt = 0;
    std::int16_t ErrWn = 0;

    QList<ImportedLevel> levels;     // 計算結果２, Ndan rows (braced only)
    QList<ImportedLagging> lagging;  // 計算結果３, NYkYt rows (KIND 2 only)

    bool operator==(const DovraneResults&) const = default;
};

// The most strut levels the shaft record holds.
inline constexpr int kMaxImportedLevels = 8;

// The refusal of a file without stored results, and its title.
inline const QString kNoResultsMessage =
    QStringLiteral("山留計算の計算結果が登録されていません。| |インポートは行えません｡");
inline const QString kNoResultsTitle = QStringLiteral("山留計算ｲﾝﾎﾟｰﾄ");

// A value rounded to a whole number (halves to even) for a field of the shaft record; one that does not
// fit throws VbError 6 naming what it is.
std::int16_t ImportedWhole(double value, const QString& what);

// The data-file password of earth-retaining files, from that program's settings.
QString DovraneFilePassword();

// Opens the file exclusively and read-only with the password. Failures throw VbError.
platform::Database OpenDovraneFile(const QString& path, const QString& password);
// True when the database has the table 計算結果１.
bool HasDovrResults(platform::Database& db);
// Reads the choices and the results; nothing else of the file is judged. A version the earth-retaining
// program refuses is refused with that program's message. A wall kind outside 1..3, a value that is no
// number, a count beyond the record (more than 8 levels) or a table with fewer rows than 計算結果１
// announces throws VbError naming it: nothing of such a file is imported.
DovraneResults ReadDovraneResults(platform::Database& db);

// Opens, reads and releases the file. Nothing when it holds no results (kNoResultsMessage); every other
// failure throws VbError.
std::optional<DovraneResults> ReadDovraneFile(const QString& path, const QString& password);

// The message of a failed import: "エラーが発生しました。…" with the error's number and description.
QString ImportErrorMessage(int number, const QString& description);

// The file a typed name means: a name without extension is taken as .qd2, or as .qdd when only that
// exists. A name with an extension is kept.
QString CompleteDovraneFileName(const QString& name);

// Where the file choice starts: the folder and name of the last imported file, else the folder of the
// setting DefaultDovrPath (then the program folder) and the name of the open project.
struct DovraneFileChoiceStart {
    QString folder;
    QString fileName;
};
DovraneFileChoiceStart DovraneFileChoiceStartOf(const QString& lastImportPath, const QString& projectPath,
                                                const QString& defaultDovrPath, const QString& programFolder);

}  // namespace pelmarin
