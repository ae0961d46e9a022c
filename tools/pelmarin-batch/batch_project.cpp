/*
 * Opens a project for the batch commands and runs the checks before a drawing. OpenBatchProject
 * must succeed first, as it fills both the project and the catalogue that CheckBatchProject uses.
 * Both return an exit code, 0 to go on, and print their own messages, so a caller only passes the
 * code on.
 */
#include "batch_project.h"

#include "batch_arguments.h"

#include "common/data/data_file.h"
#include "pelmarin/data/program_values.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <cstdio>

namespace {

using namespace pelmarin;

QString RangeText(const ProgramEnvironment& env, const CheckFailure& f)
{
    // For a failure in the options, 0 is passed in place of the item number.
    return RangeFailureText(env.ranges, f.area == CheckArea::Options ? 0 : f.item);
}

}  // namespace

void PrintBatchLine(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

int OpenBatchProject(const QString& file, Project& project, CheckCatalogue& catalogue)
{
    try {
        // Read inside the try, so an error from the tables is reported in the same way as one from
        // the data file.
        catalogue = CheckCatalogue::Read(project.Environment().tables);
        const QStringList notes = project.OpenDataFile(file, false);
        // Notes count as a failure here, although OpenDataFile has returned normally.
        if (!notes.isEmpty()) {
            for (const QString& note : notes) {
                PrintBatchLine(stderr, note);
            }
            return 2;
        }
    } catch (const platform::VbError& e) {
        PrintBatchError(common::OpenFailureMessage(file, e.number(), kDataFileKind, e.description())
                            .replace(QStringLiteral("||"), QStringLiteral("|")));
        return 2;
    }
    return 0;
}

int CheckBatchProject(const Project& project, const CheckCatalogue& catalogue)
{
    const ProgramEnvironment& env = project.Environment();
    const CheckContext context{project.records.data, project.values, env.ranges, catalogue};
    const CheckFailure f = CheckBeforeDrawing(context, project.records.options);
    // Item 0 means that all checks passed. A fit warning is printed but leaves the code at 0.
    if (f.item == 0) {
        const QString warning = SheetPileFitWarning(context);
        if (!warning.isEmpty()) {
            PrintBatchError(warning);
        }
        return 0;
    }
    // kRangeMessage only marks a number out of range; the text shown is built from the ranges.
    const QString message = f.message == kRangeMessage ? RangeText(env, f) : f.message;
    // Bars become spaces to keep the failure on one line. The message is inserted last, so a "%1"
    // inside it is not taken for a placeholder.
    PrintBatchLine(stdout, QStringLiteral("%1\t項目 %2\t行 %3\t列 %4\t%5")
                               .arg(CheckAreaForm(f.area))
                               .arg(f.item)
                               .arg(f.row)
                               .arg(f.col)
                               .arg(QString(message).replace(QLatin1Char('|'), QLatin1Char(' '))));
    return 4;
}
