#pragma once

#include "halvren/calc/calc_results.h"
#include "halvren/checksheet/check_sheet_model.h"
#include "halvren/data/records.h"

#include <QString>

namespace platform {
class VbError;
}

namespace halvren {

// What a check sheet shows: the project, its options and one check run's results.
struct CheckSheetInput {
    const ShaftInputData& shaft;
    const OptionSettings& options;
    const PlateCalcResults& results;
    double steelAllowable = 0;  // σsa
};

// The sheets "円形" and "小判型": inputs in their fixed cells, every computed row as a formula over the
// inputs with the program's value as its cached result, and the program's values where a span's load
// is not a simple trapezoid.
CheckSheet FillCircleSheet(const CheckSheetInput& input);
CheckSheet FillOvalSheet(const CheckSheetInput& input);

// Adds the hidden comment of a value the sheet cannot compute itself: "第3スパンの荷重が単純な台形形状と
// ならないため" and "内部計算による値を代入" (kind 0), "計算不可" (1) or "内部近似計算による値を代入" (2).
void AddSheetComment(CheckSheet& sheet, int row, int col, int level, int kind);

// The check sheet of the project's shape, written to `path` as a workbook that replaces the file only when
// complete. The sheet is protected without a password, the workbook with `password`. Failures raise
// platform::VbError and leave `path` as it was.
void ExportCalcSheet(const CheckSheetInput& input, const QString& path, const QString& password);

// The message of a failed export ("|" separates its lines).
QString CheckSheetFailureMessage(const platform::VbError& error);

}  // namespace halvren
