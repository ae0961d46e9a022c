// The checks that need the installed fonts; apart from the others so that what only calculates never
// reaches the fonts (and the GUI library behind them).
#include "halvren/data/program_values.h"
#include "halvren/data/validators.h"

#include "common/core/paper_size.h"

#include "platform/fonts/font_registry.h"

namespace halvren {

void BuildFontList(QStringList& fontList)
{
    fontList = platform::BuildFontList();
}

namespace {

bool Outside(double value, double min, double max)
{
    return value < min || value > max;
}

void EnsureFontList(ProgramEnvironment& environment)
{
    // The list is built on first need and then kept in the environment for later calls; an empty
    // list is built again.
    if (environment.FontList.isEmpty()) {
        BuildFontList(environment.FontList);
    }
}

}  // namespace

int CheckOptionsData(ProgramEnvironment& environment, const OptionSettings& options, QString& message, bool checkAll)
{
    message.clear();
    // Filled before the early return, so a call without checkAll still leaves the font list ready,
    // although it checks no option.
    EnsureFontList(environment);
    if (!checkAll) {
        return 0;
    }
    // The first refusal ends the check, so the message and the returned item number belong to the
    // same input; 0 means that nothing was refused.
    if (const int item = CheckConversionFactor(options, message); item != 0) {
        return item;
    }
    message = common::PaperRefusal(options.DrawingPaper);
    if (!message.isEmpty()) {
        return 31;
    }
    struct Bound {
        int item;
        double value;
        double min;
        double max;
    };
    const Bound bounds[] = {
        {32, double(options.StampH), 0, 200},     {33, double(options.StampW), 0, 200},
        {34, double(options.ScaleMain), 1, 1000}, {35, double(options.ScaleSub), 1, 1000},
        {41, options.MjhMainTitle, 0.1, 30},      {42, options.MjhSubTitle, 0.1, 30},
        {43, options.MjhBuzai, 0.1, 30},          {44, options.MjhSunpo, 0.1, 30},
    };
    // The table order decides which input is reported: with StampW at 250 and MjhBuzai at 0 the
    // result is 33, and 43 appears only once StampW is corrected. The bounds themselves pass, so a
    // StampW of 200 is accepted.
    for (const Bound& b : bounds) {
        if (Outside(b.value, b.min, b.max)) {
            message = kRangeMessage;
            return b.item;
        }
    }
    return 0;
}

int CheckPageSetupData(ProgramEnvironment& environment, const OptionSettings& options, QString& message, bool checkAll)
{
    EnsureFontList(environment);
    return report::CheckPageSetup(options.page, environment.FontList, kFirstPageSetupItem, checkAll, message);
}

common::PageSetupValues PageSetupForReport(ProgramEnvironment& environment, const OptionSettings& options,
                                           QStringList& notes)
{
    // The page setup is matched against the installed fonts, so the list must be filled first.
    EnsureFontList(environment);
    return report::PageSetupForReport(options.page, environment.FontList, kFirstPageSetupItem, notes);
}

}  // namespace halvren
