#pragma once

#include "halvren/data/project.h"
#include "halvren/data/records.h"
#include "report/core/page_setup_check.h"

#include <QString>

namespace halvren {

// Message of a failed range test: the caller shows the range text of the governing number box.
inline const QString kRangeMessage = report::kNumberRangeMessage;

// The total plate height: (H − b) rounded to 1 mm, then up to a multiple of 0.5 m.
// H = -999 takes CurrentDepth (30 when that is 0 or less), b = -999 CurrentTopSpace.
double RoundUpHalf(const CurrentValues& current, double H = -999, double b = -999);

// The page-setup check items of this program are numbered from 5.
inline constexpr int kFirstPageSetupItem = 5;

// Each validator returns the item number of the first failure with its message, 0 and "" when all pass.
// The project gives the current values, the stored record, the range table and the catalogue.
int CheckInitialData(Project& project, const ShaftInputData& record, QString& message, bool checkBlank);
int CheckLoadData(const Project& project, const ShaftInputData& record, QString& message, bool checkBlank);
int CheckPlateData(const Project& project, const ShaftInputData& record, QString& message, int& row, int& col);
int CheckBracingData(const Project& project, const ShaftInputData& record, QString& message, int& row, int& col,
                     bool positionsOnly);
int CheckDeckData(const Project& project, const ShaftInputData& record, QString& message, int& row, int& col,
                  bool checkBlank);
// True on failure.
bool CheckGirderSpans(const Project& project, const ShaftInputData& record, QString& message, int& row);
bool CheckDeckPlateLayout(const Project& project, const ShaftInputData& record, QString& message, int& span, int& slot);
// The options' check item of the conversion factor, which the calculation takes its unit weights from.
inline constexpr int kConversionFactorItem = 11;
int CheckConversionFactor(const OptionSettings& options, QString& message);
// Font lists are built first when empty. The conversion factor is checked first.
int CheckOptionsData(ProgramEnvironment& environment, const OptionSettings& options, QString& message, bool checkAll);
int CheckPageSetupData(ProgramEnvironment& environment, const OptionSettings& options, QString& message, bool checkAll);
// The page setup a report prints with. A value read from the file that the page setup would refuse takes
// the value of a new project, and a note with the page setup's message says so; a font that is not
// installed is left for the report writer, which replaces it with the nearest one.
common::PageSetupValues PageSetupForReport(ProgramEnvironment& environment, const OptionSettings& options,
                                           QStringList& notes);

// Longest overhang that stays inside the lining, in m cut to whole mm.
double MaxOverhang(const ShaftInputData& checked, const ShaftInputData& stored);

}  // namespace halvren
