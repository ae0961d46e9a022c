/*
 * Prints the result summary of a run through a report canvas and tells whether a check failed.
 * Write installs a cell hook, then prints the ring table and, for Type 1, the oval parts. Failures
 * travel through flags_: a check marks a column before its row is added, the hook turns marked
 * cells red while the canvas draws them, and Row clears the marks for the next row. anyFailed_
 * outlives those resets and becomes the result. Layout goes through the canvas state, whose
 * position and indent the methods move as they print.
 */
#include "halvren/forms/calc_status_result.h"

#include "platform/canvas/canvas.h"
#include "platform/vb/format.h"

#include <algorithm>

namespace halvren {

namespace {

const QRgb kShade = qRgb(224, 224, 224);
const QString kStressUnit = QStringLiteral("(N/mm²)");

QString Fmt(double value, const char* pattern)
{
    return platform::Format(value, QString::fromLatin1(pattern));
}

// Shifts each ASCII digit to its full-width form, so 12 becomes U+FF11 U+FF12.
QString FullWidthNumber(int n)
{
    QString text = QString::number(n);
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

QString Relation(bool fails)
{
    return fails ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ");
}

}  // namespace

bool NeedsWales(const ShaftInputData& data)
{
    return data.NTBr > 2 || data.HariL > 0;
}

CalcResultSheet::CalcResultSheet(platform::ReportCanvas& view, const ShaftInputData& data,
                                 const PlateCalcResults& results, double plateAllowable, double steelAllowable)
    : view_(view), data_(data), results_(results), sgpa_(plateAllowable), sgsa_(steelAllowable)
{}

void CalcResultSheet::ClearFlags()
{
    std::fill(flags_.begin(), flags_.end(), 0);
}

// Columns count from 1, so 4 marks the fourth cell of a row, and must stay below the 16 entries of
// flags_ because the index is not checked.
void CalcResultSheet::Flag(int column)
{
    flags_[static_cast<std::size_t>(column)] = 1;
    anyFailed_ = true;
}

// Row 0 keeps the colour and underline it came with. Other cells lose the underline and turn black
// or red; a column outside flags_ counts as not flagged.
void CalcResultSheet::ColorCell(int row, int column, QRgb& color, bool& underline) const
{
    if (row == 0)
        return;
    underline = false;
    const bool flagged =
        column >= 0 && column < static_cast<int>(flags_.size()) && flags_[static_cast<std::size_t>(column)] != 0;
    color = flagged ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
}

// Keeps the format for the rows that follow. A tilde in the text becomes a line break inside the
// cell.
void CalcResultSheet::Table(const QString& format, const QString& header)
{
    format_ = format;
    view_.AddTable(format, QString(header).replace(QLatin1Char('~'), QLatin1Char('\n')), QString(), kShade);
}

void CalcResultSheet::Row(const QString& body)
{
    view_.AddTable(format_, QString(), QString(body).replace(QLatin1Char('~'), QLatin1Char('\n')), kShade);
    ClearFlags();
}

void CalcResultSheet::RingTable()
{
    platform::CanvasState& s = view_.State();
    // The indent skips the first two columns (400 + 950), so the group headings stand over theirs:
    // 660 + 1900 + 1100 = 3660 and 950 + 860 + 1100 = 2910.
    s.indentLeft = 1350;
    Table(QStringLiteral("^+3660|^+2910"), QStringLiteral("ライナープレート|補強リング"));
    s.indentLeft = 0;
    Table(QStringLiteral("^+400|^+950|^+660|^+1900|^+1100|^+950|^+860|^+1100"),
          QStringLiteral("№|深度~(m)|厚さ~(㎜)|座屈応力(kN/m²)~側圧 ◇ 許容|応力度~") + kStressUnit +
              QStringLiteral("|Ｈ  鋼~部  材|ピッチ~(m)|応力度~") + kStressUnit);
    // Same widths as the header, but with the alignments of the body rows; Row reads it from here
    // on.
    format_ = QStringLiteral("^+400|>_950|^+660|^_1900|>_1100|^_950|^_860|>_1100");
    s.lineSpacing = 120;
    // Zones count from 1 while Rings starts at 0, hence zone - 1 below. The size test ends the
    // table early when there are fewer results than zones.
    for (int zone = 1; zone <= data_.PlateZoneCount && zone <= static_cast<int>(results_.Rings.size()); ++zone) {
        const RingResult& r = results_.Rings[static_cast<std::size_t>(zone - 1)];
        const bool buckling = r.Pressure > r.AllowBuckling;
        if (buckling)
            Flag(4);
        if (r.PlateStress > sgpa_)
            Flag(5);
        QStringList cells{FullWidthNumber(zone), Fmt(r.Depth + std::max(data_.TpSpc, 0.0), "0.000"),
                          Fmt(data_.ptt[zone], "0.0"),
                          Fmt(r.Pressure, "###0.0") + (buckling ? QStringLiteral(" ＞") : QStringLiteral(" ≦")) +
                              Fmt(r.AllowBuckling, "###0.0"),
                          Fmt(r.PlateStress, "0.00")};
        const MemberSpec& reinforcement = data_.Hky[zone];
        if (reinforcement.H >= 1) {
            if (r.ReinfStress > sgsa_)
                Flag(8);
            cells << QStringLiteral("H-") + QString::number(reinforcement.H) << Fmt(data_.Pich[zone].Value(), "0.0")
                  << Fmt(r.ReinfStress, "0.00");
        } else {
            // Three empty cells keep the row at eight columns for a zone without reinforcement.
            cells << QString() << QString() << QString();
        }
        Row(cells.join(QLatin1Char('|')));
    }
    s.currentY += 60;
    view_.PrintParagraph(QStringLiteral(" 外枠許容応力度 σpa= ") + Fmt(sgpa_, "0.0") + QStringLiteral("N/mm²") +
                         QStringLiteral("   鋼材許容応力度 σsa= ") + Fmt(sgsa_, "0.0") + QStringLiteral("N/mm²"));
}

void CalcResultSheet::OvalParts()
{
    platform::CanvasState& s = view_.State();
    // Paints a white box over the shaded row and sets one table cell in it. Position, indent and
    // brush are put back, so the flow of the page continues as if nothing was added. The indent is
    // counted from the margin, hence the subtraction.
    const auto whiteCell = [this, &s](double left, double width, double top, double height, const QString& text,
                                      QChar align) {
        const platform::BrushSpec brush = s.brush;
        s.brush = {platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, qRgb(255, 255, 255)};
        view_.DrawRectangle(left, top, left + width, top + height);
        s.brush = brush;
        const double y = s.currentY;
        const double savedIndent = s.indentLeft;
        s.currentY = top;
        s.indentLeft = static_cast<int>(left - s.marginLeft);
        view_.AddTable(QString(align) + QStringLiteral("_") + QString::number(static_cast<int>(width)), QString(), text,
                       kShade);
        s.indentLeft = static_cast<int>(savedIndent);
        s.currentY = y;
    };

    // The vertical beam in one shaded row with two white value cells.
    s.currentY += 250;
    const double rowTop = s.currentY;
    view_.AddTable(QStringLiteral("^+800|^+1000|^+1200|^+2700|^+2200"),
                   QStringLiteral("縦 梁|部材||応力度") + kStressUnit + QStringLiteral(" 作用◇許容|"), QString(),
                   kShade);
    const double rowHeight = s.currentY - rowTop;
    const bool beamFails = results_.BeamStress > results_.BeamAllowable;
    ClearFlags();
    const double left = s.marginLeft + s.indentLeft;
    // Offsets are sums of the column widths above: the member cell starts after 800 + 1000, the
    // stress cell after 800 + 1000 + 1200 + 2700 = 5700.
    whiteCell(left + 1800, 1200, rowTop, rowHeight, QStringLiteral("H-") + QString::number(results_.BeamMember.H),
              u'^');
    // Marked after the member cell is drawn, so that cell stays black; column 1 because each white
    // cell is a table of its own.
    if (beamFails)
        Flag(1);
    whiteCell(left + 5700, 2200, rowTop, rowHeight,
              Fmt(results_.BeamStress, "0.00") + Relation(beamFails) + Fmt(results_.BeamAllowable, "0.00"), u'^');
    ClearFlags();

    // The levels of wales and struts.
    s.currentY += 400;
    s.lineSpacing = 100;
    Table(QStringLiteral("^+1340|^+3280|^+3280"), QStringLiteral("位置|腹 起 し|切  梁"));
    const QString stressHeader = QStringLiteral("応力度") + kStressUnit + QStringLiteral("~作用 ◇ 許容");
    Table(QStringLiteral("^+400|^+940|^+1000|^+2280|^+1000|^+2280"),
          QStringLiteral("№|深度~(m)|部材|") + stressHeader + QStringLiteral("|部材|") + stressHeader);
    format_ = QStringLiteral("^+400|>_940|^+1000|^_2280|^_1000|^_2280");
    const bool wales = NeedsWales(data_);
    // Levels is read from index 1, so j must stay below its size and entry 0 is not printed.
    for (int j = 1; j <= data_.LevelCount && j < static_cast<int>(results_.Levels.size()); ++j) {
        const LevelResult& level = results_.Levels[static_cast<std::size_t>(j)];
        QStringList cells{FullWidthNumber(j), Fmt(level.Depth, "0.000")};
        if (wales) {
            const bool fails = level.WaleStress > level.WaleAllowable;
            if (fails)
                Flag(4);
            cells << QStringLiteral("H-") + QString::number(data_.HR[j].H)
                  << Fmt(level.WaleStress, "0.00") + Relation(fails) + Fmt(level.WaleAllowable, "0.00");
        } else {
            // Blank wale cells keep the strut stress in column 6.
            cells << QString() << QString();
        }
        const bool strutFails = level.StrutStress > level.StrutAllowable;
        if (strutFails)
            Flag(6);
        cells << QStringLiteral("H-") + QString::number(data_.KR[j].H)
              << Fmt(level.StrutStress, "##0.00") + Relation(strutFails) + Fmt(level.StrutAllowable, "##0.00");
        Row(cells.join(QLatin1Char('|')));
    }

    // The foundation concrete.
    if (data_.ConSjF) {
        s.currentY += 400;
        const double top = s.currentY;
        view_.AddTable(QStringLiteral("^+1500|^+1800|^+1400"),
                       QStringLiteral("基礎ｺﾝｸﾘｰﾄ|応力度") + kStressUnit + QStringLiteral("|"), QString(), kShade);
        const bool fails = results_.ConcreteStress > data_.sgca;
        if (fails)
            Flag(1);
        whiteCell(left + 3300, 1400, top, s.currentY - top, Fmt(results_.ConcreteStress, "0.00"), u'>');
        ClearFlags();
        s.currentY += 60;
        view_.PrintParagraph(QStringLiteral(" 基礎ｺﾝｸﾘｰﾄの容応力度 σca= ") + Fmt(data_.sgca, "0.0") +
                             QStringLiteral("N/mm²"));
    }
}

bool CalcResultSheet::Write()
{
    ClearFlags();
    anyFailed_ = false;
    // The hook holds a pointer to this object and stays set after Write returns, so the object
    // must live as long as the view may draw table cells.
    view_.SetCellHook(
        [this](int row, int column, QRgb& color, bool& underline) { ColorCell(row, column, color, underline); });
    platform::CanvasState& s = view_.State();
    s.indentLeft = 0;
    s.marginLeft = 200;
    s.font.bold = false;
    s.textColor = qRgb(0, 0, 0);
    s.font.size = 12;
    s.currentY += 120;
    s.textColor = qRgb(0, 0, 255);
    view_.PrintParagraph(data_.Type == 1 ? QStringLiteral("  『小判型』") : QStringLiteral("  『円形』"));
    s.textColor = qRgb(0, 0, 0);
    s.font.size = 11;
    RingTable();
    if (data_.Type == 1)
        OvalParts();
    return anyFailed_;
}

}  // namespace halvren
