#pragma once

#include "report/core/report_writer.h"

#include <QString>

namespace report {

// How a program's report cover looks: the heading in the title box, its size, and the lines kept together
// for the title line (page option NoHeadTitle), for the bare empty line (NoKenmei too) and for the box.
struct ReportCover {
    QString heading;
    int headingSize = 28;
    double titleLineReserve = 2;
    double bareReserve = 0;
    double frameReserve = 0;
};

// The cover: a framed title box with the heading and the project title, or with NoHeadTitle only the title
// line (nothing with NoKenmei too); both leave an empty line after them.
void PrintReportCover(ReportWriter& w, const ReportCover& cover);

}  // namespace report
