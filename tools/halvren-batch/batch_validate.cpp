#include "batch_validate.h"

#include "batch_project.h"
#include "halvren/data/validators.h"
#include "platform/vb/format.h"

namespace {

using namespace halvren;

QString RangeMessage(const ProgramEnvironment& environment, int item)
{
    if (item < 1 || item > kInputRangeRows)
        return QStringLiteral("入力値が範囲外です。");
    const NumberRange& r = environment.ranges[item];
    auto bound = [](double v) { return v == kNoBound ? QString() : platform::CStr(v); };
    return QStringLiteral("%1 の入力値が範囲外です。(%2 ～ %3)").arg(r.Name, bound(r.Min), bound(r.Max));
}

}  // namespace

bool ReportBatchValidation(const Project& project, int item, const QString& message)
{
    if (item == 0)
        return true;
    PrintBatchError(message == kRangeMessage ? RangeMessage(project.Environment(), item) : message);
    return false;
}

bool ValidateBatchProject(Project& project, int kind)
{
    QString message;
    int row = 0;
    int col = 0;
    int item = CheckInitialData(project, project.shaft, message, true);
    if (item == 0 && kind == 1)
        item = CheckLoadData(project, project.shaft, message, true);
    if (item == 0)
        item = CheckPlateData(project, project.shaft, message, row, col);
    if (item == 0 && project.shaft.Type == 1)
        item = CheckBracingData(project, project.shaft, message, row, col, false);
    if (item == 0 && kind == 2)
        item = CheckDeckData(project, project.shaft, message, row, col, true);
    return ReportBatchValidation(project, item, message);
}
