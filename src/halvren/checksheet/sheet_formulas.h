#pragma once

#include "halvren/calc/calc_session.h"
#include "halvren/checksheet/check_sheet.h"

#include <QString>

#include <functional>

namespace halvren {

// Builds the formula texts of a check sheet. The rounding of the calculation appears in a formula only
// when the project calculates with the displayed digits (CalRound), so that the sheet recomputes what
// the program computed.
class SheetFormulas {
public:
    // The cells that hold the soil and water inputs.
    struct SoilCells {
        int k = 0;       // K
        int omega = 0;   // ω
        int gamma = 0;   // γt
        int hw = 0;      // water level depth, empty without ground water
        int gammaW = 0;  // γw
    };

    SheetFormulas(const CheckSheetInput& input, SoilCells soil);

    // ROUND(expr, decimals) with CalRound, else expr as one operand.
    QString Round(const QString& expr, int decimals) const;
    // `expr` in parentheses unless it is a single operand.
    static QString Grouped(const QString& expr);
    static QString Number(double value);

    // Pressures at the depth `z` (an expression), as the calculation takes them.
    QString Wet(const QString& z) const;  // true where the water branch applies
    QString EarthDry(const QString& z) const;
    QString EarthWet(const QString& z) const;
    QString Earth(const QString& z) const;
    QString Water(const QString& z) const;
    // (earth + water) × the load width in cell `width`, 2 decimals.
    QString LineLoad(const QString& z, const QString& width) const;

    // The calculation's own pressure at depth z, for cached values.
    double Pressure(double z, double& earth, double& water) const;
    bool WetAt(double z) const;
    double RoundValue(double x, int decimals) const;

    static QString Abs(int row, int col = 5) { return CellAddress(row, col, true); }

private:
    const CheckSheetInput& input_;
    SoilCells soil_;
    CalcCatalogue catalogue_;
    PlateCalcResults scratch_;
    CalcSession session_;
};

// The rows of the ring part of a sheet (plate zones in the columns E…).
struct RingRows {
    int radius, modulus;
    int thickness, plateI, plateA, plateZ, reinfName, pitch, memberI, memberA, memberZ, ringDepth;
    int earthDry, earthWet, water, pressure;
    int reinfI, reinfA, reinfZ, totalI, critical /* 0 on the oval sheet */, allowBuckling;
    int moment, axial, plateMoment, plateAxial, plateStress, reinfMoment, reinfAxial, reinfStress;
    int frameMoment;  // oval sheet: the frame's largest moment coefficient; 0 on the circular sheet
};

// Writes the radius (from the diameter in E4), the zone inputs and the ring formulas of zones
// 1 … PlateZoneCount. `pressureDepth` turns the
// address of a ring-depth cell into the expression of the depth the pressure is taken at.
void FillRingColumns(CheckSheet& sheet, const CheckSheetInput& input, const SheetFormulas& f, const RingRows& rows,
                     const std::function<QString(const QString&)>& pressureDepth);

// The soil and water inputs with their labels, and the modulus E in `modulusRow`.
void WriteSoilInputs(CheckSheet& sheet, const ShaftInputData& d, const SheetFormulas::SoilCells& cells, int modulusRow);

// The labels of the ring rows.
void LabelRingRows(CheckSheet& sheet, const RingRows& rows);

// "H-125･125･6.5･9": the member's designation as the sheet shows it.
QString SheetMemberName(const MemberSpec& member);

}  // namespace halvren
