/*
 * Clears the four project records and copies chosen fields into separate members; those copies do
 * not follow later record edits until copied again.
 */
#include "halvren/data/project.h"

namespace halvren {

void Project::ResetProjectRecords()
{
    shaft = ShaftInputData{};
    options = OptionSettings{};
    plotPositions = PlotPositions{};
    control = ControlData{};
}

void Project::CopyCurrentValues()
{
    current.CurrentDepth = shaft.Dpth;
    current.CurrentTopSpace = shaft.TpSpc;
    current.CurrentShortDiameter = shaft.Tnki;
    current.CurrentLongDiameter = shaft.Chki;
    current.CurrentBeamCount = shaft.NTBr;
    current.CurrentOverhang = shaft.HariL;
    current.ShaftShape = shaft.Type;
    current.ReportTitle = shaft.TITL;
    // Trims spaces at the end only: a title made of nothing but spaces becomes empty, and
    // shaft.TITL keeps its own.
    while (current.ReportTitle.endsWith(QLatin1Char(' '))) {
        current.ReportTitle.chop(1);
    }
}

void Project::CopyOptionGlobals()
{
    ReportBothUnits = options.BothUnit;
    SiFactor = options.SICnvrt;
}

}  // namespace halvren
