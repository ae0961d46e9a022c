#pragma once

// Earth-retaining data files for the import tests, written with the earth-retaining program's own writer.

#include "dovrane/data/input_tables.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/result_tables.h"
#include "platform/db/database.h"
#include "support/built_files.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace pelmarin::testing {

inline dovrane::ResultMember Section(double h, double b, double wt, double ft, std::int16_t n = 1)
{
    return {h, b, wt, ft, n};
}

// The template copied to path, with the title 山留 工事, the choices of the results (a braced sheet-pile
// wall under standard 6 without them) and their result tables; edit runs last. Keyed as the program keys it.
inline QString WriteDovraneFile(const QString& path, const std::optional<dovrane::CalcResultRecord>& results,
                                const std::function<void(platform::Database&)>& edit = {})
{
    const QFileInfo target(path);
    suite_testing::CopyOfBuiltFile(suite_testing::BinPath(dovrane::kBlankTemplateFileName), target.dir(),
                                   target.fileName());
    platform::Database db = platform::Database::Open(path);
    dovrane::InitialData initial;
    initial.Title = QStringLiteral("山留 工事");
    initial.Type = results ? results->calcMethod : 1;
    initial.kind = results ? results->wallKind : 1;
    initial.KIJUN = results ? results->designStandard : 6;
    dovrane::WriteInitialData(db, initial);
    if (results) {
        dovrane::SaveCalcResults(db, *results);
    }
    if (edit) {
        edit(db);
    }
    db.AddPassword(QString::fromLatin1(dovrane::kDefaultDataFilePassword));
    db.Close();
    return path;
}

}  // namespace pelmarin::testing
