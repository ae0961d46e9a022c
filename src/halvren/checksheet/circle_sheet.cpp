/*
 * Fills the check sheet of the circular shaft: single inputs in column E, then the ring
 * calculation in one column for each plate zone. kCircleRings and the soil cells tell the shared
 * ring code which row each quantity has, so labels, inputs and formulas meet in the same rows.
 * Merges and borders come at the end and depend on the zone count.
 */
#include "halvren/checksheet/check_sheet.h"
#include "halvren/checksheet/sheet_formulas.h"

#include <algorithm>

namespace halvren {

namespace {

constexpr int kCircleLastRow = 42;

const RingRows kCircleRings{
    .radius = 22,
    .modulus = 11,
    .thickness = 12,
    .plateI = 13,
    .plateA = 14,
    .plateZ = 15,
    .reinfName = 16,
    .pitch = 17,
    .memberI = 18,
    .memberA = 19,
    .memberZ = 20,
    .ringDepth = 21,
    .earthDry = 23,
    .earthWet = 24,
    .water = 25,
    .pressure = 26,
    .reinfI = 27,
    .reinfA = 28,
    .reinfZ = 29,
    .totalI = 30,
    .critical = 31,
    .allowBuckling = 32,
    .moment = 33,
    .axial = 34,
    .plateMoment = 35,
    .plateAxial = 36,
    .plateStress = 37,
    .reinfMoment = 38,
    .reinfAxial = 39,
    .reinfStress = 40,
    .frameMoment = 0,
};

}  // namespace

CheckSheet FillCircleSheet(const CheckSheetInput& input)
{
    const ShaftInputData& d = input.shaft;
    CheckSheet sheet;
    sheet.name = QStringLiteral("円形");
    sheet.Text(1, 2, QStringLiteral("円形ライナープレート計算チェック用シート"), CellStyle::Title);
    sheet.RowLabel(3, QStringLiteral("項目"), {}, QStringLiteral("単位"));

    sheet.RowLabel(4, QStringLiteral("立坑径"), QStringLiteral("D"), QStringLiteral("m"));
    sheet.RowLabel(5, QStringLiteral("掘削深さ"), QStringLiteral("H"), QStringLiteral("m"));
    LabelRingRows(sheet, kCircleRings);

    sheet.Number(4, 5, d.Tnki, 3);
    sheet.Number(5, 5, d.Dpth, 3);
    const SheetFormulas::SoilCells soil{.k = 6, .omega = 7, .gamma = 8, .hw = 9, .gammaW = 10};
    WriteSoilInputs(sheet, d, soil, 11);

    const SheetFormulas f(input, soil);
    // The ring depth shows the depth below the ground; a lining top above the ground moves the pressure
    // depth up by its height.
    const double above = std::min(d.TpSpc, 0.0);
    // above is 0 or negative and its text brings its own minus sign: a TpSpc of -0.5 turns the
    // depth z into (z-0.5), while 0 leaves it unchanged.
    FillRingColumns(sheet, input, f, kCircleRings, [above](const QString& depth) {
        return above == 0 ? depth : QStringLiteral("(%1%2)").arg(depth, SheetFormulas::Number(above));
    });

    // At least one zone is shown; two zones fill columns E and F, so lastZoneCol is then 6.
    const int zones = std::clamp<int>(d.PlateZoneCount, 1, kMaxPlateZones);
    const int lastZoneCol = 4 + zones;
    sheet.RightBorder(3, 40, lastZoneCol);
    for (int row : {4, 5, 6, 7, 8, 9, 10, 11, 22})
        sheet.Merge(row, 5, lastZoneCol);
    sheet.lastRow = kCircleLastRow;
    sheet.lastCol = lastZoneCol;
    return sheet;
}

}  // namespace halvren
