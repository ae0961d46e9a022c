// Runs Pelmarin without a window: "check FILE" opens the file as the program does and runs the checks
// that come before a drawing, in the same order; "import QD2 KSD --out OUT" takes an earth-retaining
// calculation into the project and saves it under a new name.
#include "batch_outputs.h"
#include "common/data/data_file.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "pelmarin/import/dovrane_results.h"
#include "pelmarin/import/import_mapping.h"
#include "platform/files/temp_files.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using namespace pelmarin;

const char* const kUsage =
    "使い方: pelmarin-batch check ファイル\n"
    "        pelmarin-batch import 山留計算ファイル 仮設立坑図ファイル --out 出力\n";

void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

QString RangeText(const ProgramEnvironment& env, const CheckFailure& f)
{
    if (f.area == CheckArea::Options || f.item < 1 || f.item > kRangeRows || env.ranges[f.item].Name.isEmpty()) {
        return QStringLiteral("入力値が範囲外です。");
    }
    const NumberRange& r = env.ranges[f.item];
    auto bound = [](double v) { return v == kNoBound ? QString() : platform::CStr(v); };
    return QStringLiteral("%1 の入力値が範囲外です。(%2 ～ %3)").arg(r.Name, bound(r.Min), bound(r.Max));
}

// Opens the project as the program does; prints why not and returns false.
bool OpenProject(Project& project, const QString& file)
{
    try {
        const QStringList notes = project.OpenDataFile(file, false);
        for (const QString& note : notes) {
            Print(stderr, note);
        }
        return notes.isEmpty();
    } catch (const platform::VbError& e) {
        Print(stderr, common::OpenFailureMessage(file, e.number(), kDataFileKind)
                          .replace(QStringLiteral("||"), QStringLiteral("\n")));
        return false;
    }
}

int RunCheck(const QString& file)
{
    ProgramEnvironment env(QCoreApplication::applicationDirPath());
    platform::PrivateTempFolder work;
    Project project(env, work);
    CheckCatalogue catalogue;
    try {
        catalogue = CheckCatalogue::Read(env.tables);
    } catch (const platform::VbError& e) {
        Print(stderr, e.description());
        return 2;
    }
    if (!OpenProject(project, file)) {
        return 2;
    }
    const CheckFailure f = CheckBeforeDrawing(CheckContext{project.records.data, project.values, env.ranges, catalogue},
                                              project.records.options);
    if (f.item == 0) {
        return 0;
    }
    const QString message = f.message == kRangeMessage ? RangeText(env, f) : f.message;
    Print(stdout, QStringLiteral("%1\t項目 %2\t行 %3\t列 %4\t%5")
                      .arg(CheckAreaForm(f.area))
                      .arg(f.item)
                      .arg(f.row)
                      .arg(f.col)
                      .arg(QString(message).replace(QLatin1Char('|'), QLatin1Char(' '))));
    return 4;
}

int RunImport(const QString& dovraneFile, const QString& projectFile, const QString& out)
{
    const QHash<QString, QString> outputs{{QStringLiteral("--out"), out}};
    if (!CheckBatchOutputs(dovraneFile, outputs) || !CheckBatchOutputs(projectFile, outputs)) {
        return 2;
    }
    const QString source = CompleteDovraneFileName(dovraneFile);
    if (!QFileInfo(source).isFile()) {
        PrintBatchError(QStringLiteral("ファイルが見つかりません。|") + dovraneFile);
        return 2;
    }
    ProgramEnvironment env(QCoreApplication::applicationDirPath());
    platform::PrivateTempFolder work;
    Project project(env, work);
    if (!OpenProject(project, projectFile)) {
        return 2;
    }
    std::optional<DovraneResults> results;
    ImportedProject imported;
    try {
        results = ReadDovraneFile(source, DovraneFilePassword());
        if (!results) {
            PrintBatchError(kNoResultsMessage);
            return 4;
        }
        imported = MapDovraneResults(project.records.data, *results, ImportLists::Read(env.tables));
    } catch (const platform::VbError& e) {
        PrintBatchError(ImportErrorMessage(e.number(), e.description()));
        return 4;
    }
    ApplyImport(project, imported,
                WithImportInformation(project.records.control, *results, source, QDateTime::currentDateTime()));
    for (const QString& line : imported.unmatched) {
        Print(stdout, QString(line).remove(QLatin1Char('|')));
    }
    try {
        project.SaveAs(out);
    } catch (const platform::VbError& e) {
        PrintBatchError(
            QStringLiteral("%1 に保存できません。|Error %2 : %3").arg(out).arg(e.number()).arg(e.description()));
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("check")) {
        return RunCheck(args[1]);
    }
    if (args.size() == 5 && args[0] == QLatin1String("import") && args[3] == QLatin1String("--out")) {
        return RunImport(args[1], args[2], args[4]);
    }
    std::fputs(kUsage, stderr);
    return 1;
}
