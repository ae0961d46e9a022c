/*
 * Brings the results of a calculation file into a project and saves the outcome as a copy. The
 * project is opened first, because the mapping starts from its data; then the results are read,
 * mapped and applied. What could not be matched or needs a change is listed on the standard
 * output, and the copy is written last.
 */
#include "import_command.h"

#include "batch_arguments.h"
#include "batch_project.h"
#include "pelmarin/data/project.h"
#include "pelmarin/import/dovrane_results.h"
#include "pelmarin/import/import_mapping.h"
#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

using namespace pelmarin;

const char* const kImportUsage = "使い方: pelmarin-batch import 山留計算ファイル 仮設立坑図ファイル --out 出力\n";

}  // namespace

int RunImportCommand(const QStringList& args)
{
    // The form is fixed: two files, then --out and its path, in this order.
    if (args.size() != 4 || args[2] != QLatin1String("--out")) {
        std::fputs(kImportUsage, stderr);
        return 1;
    }
    const QString& dovraneFile = args[0];
    const QString& projectFile = args[1];
    const QString& out = args[3];
    const QHash<QString, QString> outputs{{QStringLiteral("--out"), out}};
    // The one output is checked with each of the two input files. A refusal returns 2 here, as 1
    // is kept for wrong usage.
    if (!CheckBatchOutputs(dovraneFile, outputs) || !CheckBatchOutputs(projectFile, outputs)) {
        return 2;
    }
    // The completed name is used from here on; only the message below shows the name as it was
    // typed.
    const QString source = CompleteDovraneFileName(dovraneFile);
    if (!QFileInfo(source).isFile()) {
        PrintBatchError(QStringLiteral("ファイルが見つかりません。|") + dovraneFile);
        return 2;
    }

    ProgramEnvironment env(QCoreApplication::applicationDirPath());
    // The two keys are derived side by side while the catalogue is read.
    platform::Database::PrepareKey(projectFile, env.dataFilePassword);
    // Uses the same file name and password as the ReadDovraneFile call below.
    platform::Database::PrepareKey(source, DovraneFilePassword());
    platform::PrivateTempFolder work;
    Project project(env, work);
    CheckCatalogue catalogue;
    if (const int code = OpenBatchProject(projectFile, project, catalogue)) {
        return code;
    }
    std::optional<DovraneResults> results;
    ImportedProject imported;
    try {
        results = ReadDovraneFile(source, DovraneFilePassword());
        // An empty result is no exception but still ends with 4. After the try block results
        // therefore holds a value, and *results can be used.
        if (!results) {
            PrintBatchError(kNoResultsMessage);
            return 4;
        }
        imported = MapDovraneResults(project.records.data, *results, ImportLists::Read(env.tables), env.ranges);
    } catch (const platform::VbError& e) {
        PrintBatchError(ImportErrorMessage(e.number(), e.description()));
        return 4;
    }
    // Not reached when reading or mapping throws, so an import is applied whole or not at all.
    ApplyImport(project, imported,
                WithImportInformation(project.records.control, *results, source, QDateTime::currentDateTime()));
    // Unmatched entries come first, then those that need a change. They are information only and
    // do not alter the exit code.
    for (const QString& line : imported.unmatched + imported.needsChange) {
        PrintBatchLine(stdout, QString(line).remove(QLatin1Char('|')));
    }
    // A failed calculation is imported as it is; its message counts are told, as the summary tells them.
    if (results->ErrFt > 0) {
        PrintBatchLine(stdout, QStringLiteral("致命的ｴﾗｰ数 %1").arg(results->ErrFt));
    }
    if (results->ErrWn > 0) {
        PrintBatchLine(stdout, QStringLiteral("警告ｴﾗｰ数 %1").arg(results->ErrWn));
    }
    try {
        // A failure here returns 2, although the lists and error counts above have already been
        // printed.
        project.WriteCopyTo(out);
    } catch (const platform::VbError& e) {
        PrintBatchError(
            QStringLiteral("%1 に保存できません。|Error %2 : %3").arg(out).arg(e.number()).arg(e.description()));
        return 2;
    }
    return 0;
}
