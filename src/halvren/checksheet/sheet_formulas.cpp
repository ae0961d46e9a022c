/*
 * Writes shaft checks to a check sheet as spreadsheet formulas, so that a reader can follow each
 * result from cell to cell. SheetFormulas turns soil cell addresses into expressions for earth and
 * water pressure, and also gives plain numbers for the values that go with them. FillRingColumns
 * chains those expressions down one column per plate zone, from section data through pressure,
 * moment and axial force to stress, passing the program's own result with each formula. The row
 * structures and soil cells must agree between the functions, because the formulas find their
 * inputs only by address.
 */
#include "halvren/checksheet/sheet_formulas.h"

#include "drawing/core/annotation_format.h"
#include "halvren/calc/ring_check.h"

#include <QLocale>

#include <algorithm>

namespace halvren {

SheetFormulas::SheetFormulas(const CheckSheetInput& input, SoilCells soil)
    : input_(input), soil_(soil), scratch_(input.results), session_{input.shaft, input.options, catalogue_, scratch_}
{}

// With CalRound off the expression is still bracketed where needed, so a caller can splice either
// form into a larger formula: $E$4/2 becomes ROUND($E$4/2,3) or ($E$4/2). The text in expr must
// hold no %n place marker, since the second arg call scans what the first one inserted.
QString SheetFormulas::Round(const QString& expr, int decimals) const
{
    if (!input_.options.CalRound)
        return Grouped(expr);
    return QStringLiteral("ROUND(%1,%2)").arg(expr).arg(decimals);
}

// Adds brackets only if an operator or comma stands outside all parentheses. A1+B1 becomes
// (A1+B1), while MIN(A1,15) stays as it is because its comma lies at depth 1. The first character
// is exempt, so a leading sign alone adds none.
QString SheetFormulas::Grouped(const QString& expr)
{
    int depth = 0;
    for (qsizetype i = 0; i < expr.size(); ++i) {
        const QChar c = expr[i];
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (depth == 0 && i > 0 && QStringLiteral("+-*/^<>=&,").contains(c))
            return u'(' + expr + u')';
    }
    return expr;
}

QString SheetFormulas::Number(double value)
{
    // The shortest text that reads back as the same double, with a point as decimal sign whatever
    // the user's locale.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString SheetFormulas::Wet(const QString& z) const
{
    // A blank cell would compare as 0 and make every positive depth wet, hence the ISNUMBER test.
    // The comparison is strict: a depth exactly at the water level is dry.
    const QString hw = Abs(soil_.hw);
    return QStringLiteral("AND(ISNUMBER(%1),%2>%1)").arg(hw, z);
}

QString SheetFormulas::EarthDry(const QString& z) const
{
    // Depth stops adding earth pressure at 15. With K 0.5, unit weight 18 and surcharge 10, depth
    // 10 gives 0.5*(18*10+10) = 95, and depth 20 gives the same 140 as depth 15.
    return Round(QStringLiteral("%1*(%2*MIN(%3,15)+%4)").arg(Abs(soil_.k), Abs(soil_.gamma), z, Abs(soil_.omega)), 2);
}

QString SheetFormulas::EarthWet(const QString& z) const
{
    // Full unit weight counts down to the water level and the weight less that of water below it.
    // With K 0.5, weights 18 and 10, level 4, surcharge 10 and depth 10 this is 0.5*(72+8*6+10) =
    // 65.
    return Round(QStringLiteral("%1*(%2*%3+(%2-%4)*(MIN(%5,15)-%3)+%6)")
                     .arg(Abs(soil_.k), Abs(soil_.gamma), Abs(soil_.hw), Abs(soil_.gammaW), z, Abs(soil_.omega)),
                 2);
}

QString SheetFormulas::Earth(const QString& z) const
{
    return QStringLiteral("IF(%1,%2,%3)").arg(Wet(z), EarthWet(z), EarthDry(z));
}

QString SheetFormulas::Water(const QString& z) const
{
    // Unlike the earth terms, water has no depth limit. Its unit weight goes in as a literal taken
    // from the options, so editing the water weight cell changes EarthWet but not this.
    const QString wet =
        Round(QStringLiteral("(%1-%2)*%3").arg(z, Abs(soil_.hw), Number(WaterPressureUnitWeight(input_.options))), 2);
    return QStringLiteral("IF(%1,%2,0)").arg(Wet(z), wet);
}

QString SheetFormulas::LineLoad(const QString& z, const QString& width) const
{
    return Round(QStringLiteral("(%1+%2)*%3").arg(Earth(z), Water(z), width), 2);
}

double SheetFormulas::Pressure(double z, double& earth, double& water) const
{
    return GetSokuatsu(session_, z, earth, water);
}

bool SheetFormulas::WetAt(double z) const
{
    // Numeric twin of Wet, with SuiiF in place of the ISNUMBER test. Both must keep the same
    // strict comparison, or a value would land in a different row from its formula's result.
    return input_.shaft.SuiiF && z > input_.shaft.SuiiH;
}

double SheetFormulas::RoundValue(double x, int decimals) const
{
    return session_.RoundValue(x, static_cast<std::int16_t>(decimals));
}

QString SheetMemberName(const MemberSpec& member)
{
    return drawing::FormatSectionName(member).replace(QLatin1Char('*'), QChar(0xFF65));
}

// Relies on cells it does not write itself: E4, the modulus row, the soil cells behind f and,
// where there is no critical row, the frame moment. pressureDepth turns the address of a zone's
// depth cell into the depth expression used for its pressures.
void FillRingColumns(CheckSheet& sheet, const CheckSheetInput& input, const SheetFormulas& f, const RingRows& rows,
                     const std::function<QString(const QString&)>& pressureDepth)
{
    const ShaftInputData& d = input.shaft;
    const PlateCalcResults& res = input.results;
    const int zones = std::min<int>(d.PlateZoneCount, kMaxPlateZones);
    const QString radius = SheetFormulas::Abs(rows.radius);
    const QString modulus = SheetFormulas::Abs(rows.modulus);
    // One radius serves all zones, so it is written once and read by absolute address. The value
    // is Tnki / 2, so E4 has to hold Tnki.
    sheet.Formula(rows.radius, 5, f.Round(QStringLiteral("$E$4/2"), 3), f.RoundValue(d.Tnki / 2, 3), 3);
    for (int i = 1; i <= zones; ++i) {
        const int c = 4 + i;
        // Rings counts from 0, while the plate, member and pitch arrays are read from 1.
        const RingResult& ring = res.Rings[static_cast<std::size_t>(i - 1)];
        auto at = [c](int row) { return CellAddress(row, c); };
        const MemberSpec& reinf = d.Hky[i];
        const double pitch = d.Pich[i].Value();

        sheet.Text(3, c, QStringLiteral("No.%1").arg(i), CellStyle::Header);
        sheet.Number(rows.thickness, c, d.ptt[i], 1);
        sheet.Number(rows.plateI, c, ring.PlateI, 2);
        sheet.Number(rows.plateA, c, ring.PlateA, 2);
        sheet.Number(rows.plateZ, c, ring.PlateZ, 2);
        if (reinf.H > 0)
            sheet.Text(rows.reinfName, c, SheetMemberName(reinf));
        sheet.Number(rows.pitch, c, pitch, 2);
        // The results hold the section per metre, so multiplying by the pitch recovers that of one
        // member, which the share formulas divide again. With pitch 0.5 and 300 per metre the cell
        // shows 150, and 150/0.5 returns 300.
        sheet.Number(rows.memberI, c, pitch * ring.ReinfI, 2);
        sheet.Number(rows.memberA, c, pitch * ring.ReinfA, 2);
        sheet.Number(rows.memberZ, c, pitch * ring.ReinfZ, 2);
        sheet.Number(rows.ringDepth, c, ring.Depth + std::max(d.TpSpc, 0.0), 3);

        const QString z = pressureDepth(at(rows.ringDepth));
        const bool wet = f.WetAt(ring.Depth + d.TpSpc);
        // The dry and wet rows exclude each other: one carries the earth pressure and the other 0,
        // so the sum below can include both.
        sheet.Formula(rows.earthDry, c, QStringLiteral("IF(%1,0,%2)").arg(f.Wet(z), f.EarthDry(z)),
                      wet ? 0 : ring.EarthPressure, 2);
        sheet.Formula(rows.earthWet, c, QStringLiteral("IF(%1,%2,0)").arg(f.Wet(z), f.EarthWet(z)),
                      wet ? ring.EarthPressure : 0, 2);
        sheet.Formula(rows.water, c, f.Water(z), ring.WaterPressure, 2);
        // The range needs the dry, wet and water rows to be adjacent and in this order; any number
        // in a row placed between them would be added to the pressure.
        sheet.Formula(rows.pressure, c, QStringLiteral("SUM(%1:%2)").arg(at(rows.earthDry), at(rows.water)),
                      ring.Pressure, 2);

        // The member's section per metre of shaft height, where the member is in the list.
        auto share = [&](int memberRow) {
            return QStringLiteral("IF(%1>0,%2,0)")
                .arg(at(rows.pitch), f.Round(QStringLiteral("%1/%2").arg(at(memberRow), at(rows.pitch)), 2));
        };
        sheet.Formula(rows.reinfI, c, share(rows.memberI), ring.ReinfI, 2);
        sheet.Formula(rows.reinfA, c, share(rows.memberA), ring.ReinfA, 2);
        sheet.Formula(rows.reinfZ, c, share(rows.memberZ), ring.ReinfZ, 2);
        sheet.Formula(rows.totalI, c, QStringLiteral("%1+%2").arg(at(rows.plateI), at(rows.reinfI)), ring.TotalI, 2);
        // The 1E-8 turns cm⁴ into m⁴. With E 2E8, I 100 and R 2, factor 3 gives 600/8 = 75 as the
        // critical pressure and factor 2 gives 50 as the allowable one, a margin of 1.5.
        auto buckling = [&](int factor) {
            return f.Round(QStringLiteral("%1*%2*%3*1E-8/%4^3").arg(factor).arg(modulus, at(rows.totalI), radius), 2);
        };
        if (rows.critical > 0)
            sheet.Formula(rows.critical, c, buckling(3), ring.CriticalPressure, 2);
        sheet.Formula(rows.allowBuckling, c, buckling(2), ring.AllowBuckling, 2);

        const QString p = at(rows.pressure);
        if (rows.critical > 0) {
            // At or beyond the critical pressure the magnified moment has no finite value: 0, as the program.
            const QString pcr = at(rows.critical);
            // The moment starts from a deflection of R/100 and grows as p nears pcr. For R 2, p 30
            // and pcr 75 it is 0.02*30*2/(1-0.4) = 2.
            sheet.Formula(rows.moment, c,
                          QStringLiteral("IF(%1>=%2,0,%3)")
                              .arg(p, pcr, f.Round(QStringLiteral("%1/100*%2*%1/(1-%2/%3)").arg(radius, p, pcr), 2)),
                          ring.Moment, 2);
        } else {
            // Without a critical row the moment is a coefficient from the frame moment cell times
            // the pressure, with no magnification.
            sheet.Formula(rows.moment, c,
                          f.Round(QStringLiteral("%1*%2").arg(SheetFormulas::Abs(rows.frameMoment), p), 2), ring.Moment,
                          2);
        }
        sheet.Formula(rows.axial, c, f.Round(QStringLiteral("%1*%2").arg(radius, p), 2), ring.AxialForce, 2);
        const QString m = at(rows.moment);
        const QString n = at(rows.axial);
        // Moment is split by stiffness and axial force, below, by area. With M 2, plate I 100 and
        // total I 400 the plate takes 0.5.
        sheet.Formula(rows.plateMoment, c,
                      f.Round(QStringLiteral("%1*%2/%3").arg(m, at(rows.plateI), at(rows.totalI)), 2), ring.PlateMoment,
                      2);
        sheet.Formula(rows.plateAxial, c,
                      f.Round(QStringLiteral("%1*%2/(%2+%3)").arg(n, at(rows.plateA), at(rows.reinfA)), 2),
                      ring.PlateAxial, 2);
        // The factors 1000 and 10 bring kN･m over cm³ and kN over cm² to N/mm². M 0.5 on Z 50
        // gives 10, N 30 on A 50 gives 6, together 16.
        sheet.Formula(rows.plateStress, c,
                      f.Round(QStringLiteral("%1*1000/%2+%3*10/%4")
                                  .arg(at(rows.plateMoment), at(rows.plateZ), at(rows.plateAxial), at(rows.plateA)),
                              2),
                      ring.PlateStress, 2);
        // The reinforcement's shares exist where its section does.
        const QString has = QStringLiteral("%1>0").arg(at(rows.reinfA));
        auto reinfOnly = [&](const QString& expr) { return QStringLiteral("IF(%1,%2,0)").arg(has, f.Round(expr, 2)); };
        // Taken as the remainder, not by a ratio of its own, so plate and ring shares add up to
        // the whole even after rounding.
        sheet.Formula(rows.reinfMoment, c, reinfOnly(QStringLiteral("%1-%2").arg(m, at(rows.plateMoment))),
                      ring.ReinfMoment, 2);
        sheet.Formula(rows.reinfAxial, c, reinfOnly(QStringLiteral("%1-%2").arg(n, at(rows.plateAxial))),
                      ring.ReinfAxial, 2);
        sheet.Formula(rows.reinfStress, c,
                      reinfOnly(QStringLiteral("%1*1000/%2+%3*10/%4")
                                    .arg(at(rows.reinfMoment), at(rows.reinfZ), at(rows.reinfAxial), at(rows.reinfA))),
                      ring.ReinfStress, 2);
    }
}

}  // namespace halvren

namespace halvren {

// The units shown are the ones the conversion factors in FillRingColumns assume, so a change of
// unit has to be made in both places.
void LabelRingRows(CheckSheet& sheet, const RingRows& rows)
{
    sheet.RowLabels({
        {rows.thickness, "プレート板厚", "t", "mm"},
        {rows.plateI, "プレート断面二次モーメント", "IL", "cm⁴/m"},
        {rows.plateA, "プレート断面積", "AL", "cm²/m"},
        {rows.plateZ, "プレート断面係数", "ZL", "cm³/m"},
        {rows.reinfName, "補強リング部材", "", ""},
        {rows.pitch, "補強リングピッチ", "@", "m"},
        {rows.memberI, "補強リング断面二次モーメント", "I", "cm⁴"},
        {rows.memberA, "補強リング断面積", "A", "cm²"},
        {rows.memberZ, "補強リング断面係数", "Z", "cm³"},
        {rows.ringDepth, "検討深度", "z", "m"},
        {rows.radius, "半径", "R", "m"},
        {rows.earthDry, "土圧（水位以浅）", "pe", "kN/m²"},
        {rows.earthWet, "土圧（水位以深）", "pe'", "kN/m²"},
        {rows.water, "水圧", "pw", "kN/m²"},
        {rows.pressure, "側圧", "p", "kN/m²"},
        {rows.reinfI, "補強リング断面二次モーメント", "IH", "cm⁴/m"},
        {rows.reinfA, "補強リング断面積", "AH", "cm²/m"},
        {rows.reinfZ, "補強リング断面係数", "ZH", "cm³/m"},
        {rows.totalI, "合成断面二次モーメント", "I", "cm⁴/m"},
        {rows.critical, "限界座屈荷重", "pcr", "kN/m²"},
        {rows.allowBuckling, "許容座屈荷重", "qa", "kN/m²"},
        {rows.moment, "曲げモーメント", "M", "kN･m/m"},
        {rows.axial, "軸力", "N", "kN/m"},
        {rows.plateMoment, "プレート分担曲げモーメント", "ML", "kN･m/m"},
        {rows.plateAxial, "プレート分担軸力", "NL", "kN/m"},
        {rows.plateStress, "プレート応力度", "σL", "N/mm²"},
        {rows.reinfMoment, "補強リング分担曲げモーメント", "MH", "kN･m/m"},
        {rows.reinfAxial, "補強リング分担軸力", "NH", "kN/m"},
        {rows.reinfStress, "補強リング応力度", "σH", "N/mm²"},
    });
}

// Pass the same cells that SheetFormulas was built with and the modulus row that RingRows names;
// otherwise the formulas read other cells.
void WriteSoilInputs(CheckSheet& sheet, const ShaftInputData& d, const SheetFormulas::SoilCells& cells, int modulusRow)
{
    sheet.RowLabels({
        {cells.k, "静止土圧係数", "K", ""},
        {cells.omega, "上載荷重", "ω", "kN/m²"},
        {cells.gamma, "土の単位体積重量", "γt", "kN/m³"},
        {cells.hw, "地下水位", "hw", "m"},
        {cells.gammaW, "水の単位体積重量", "γw", "kN/m³"},
        {modulusRow, "弾性係数", "E", "kN/m²"},
    });
    sheet.Number(cells.k, 5, d.DoatK, 3);
    sheet.Number(cells.omega, 5, d.JosiW, 2);
    sheet.Number(cells.gamma, 5, d.Gamma, 2);
    // The water level counts only where the project considers it.
    if (d.SuiiF) {
        sheet.Number(cells.hw, 5, d.SuiiH, 3);
        sheet.Number(cells.gammaW, 5, d.SuiGm, 2);
    }
    // A fixed value in kN/m², equal to 200000 N/mm², to match the metre and kN units of the
    // buckling formula.
    sheet.Number(modulusRow, 5, 200000000, 0);
}

}  // namespace halvren
