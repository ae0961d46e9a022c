// Runs the checks of Pelmarin without a window: "check FILE" opens the file as the program does and runs
// the checks that come before a drawing, in the same order.
#include "common/data/data_file.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "platform/files/temp_files.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace pelmarin;

const char* const kUsage = "使い方: pelmarin-batch check ファイル\n";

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

int RunCheck(const QString& file)
{
    ProgramEnvironment env(QCoreApplication::applicationDirPath());
    platform::PrivateTempFolder work;
    Project project(env, work);
    CheckCatalogue catalogue;
    try {
        catalogue = CheckCatalogue::Read(env.tables);
        const QStringList notes = project.OpenDataFile(file, false);
        if (!notes.isEmpty()) {
            for (const QString& note : notes) {
                Print(stderr, note);
            }
            return 2;
        }
    } catch (const platform::VbError& e) {
        Print(stderr, common::OpenFailureMessage(file, e.number(), kDataFileKind)
                          .replace(QStringLiteral("||"), QStringLiteral("\n")));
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != QLatin1String("check")) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    return RunCheck(args[1]);
}
