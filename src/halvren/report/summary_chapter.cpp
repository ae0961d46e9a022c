/*
 * Prints the closing list of results as a series of ruled tables. Each table method fills a
 * TableSpec with headers and column formats, builds one Row per zone or level, and passes both to
 * PrintTable, which does the layout. When old units are on, rows grow to two lines and the
 * old-unit values are printed over the second one. The tables share the writer's cursor, margins
 * and font, so PrintTable puts back what it changes. Write fixes the order and leaves out tables
 * that do not apply to the shaft.
 */
#include "drawing/core/annotation_format.h"
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/numbers.h"
#include "report/core/check_line.h"
#include "report/core/report_outline.h"
#include "report/core/rich_text.h"

#include <QStringList>

#include <cmath>

namespace halvren {

namespace {

constexpr QRgb kHeaderShade = qRgb(224, 224, 224);

// One old-unit value of a row: forces, moments and pressures shift by 1, stresses by -1.
enum class OldUnit { None, Force, Stress };

// One table cell. The number is kept beside its formatted text so that the old-unit figure is
// converted from the full value and not from the rounded one.
struct Cell {
    QString text;
    OldUnit unit = OldUnit::None;
    double value = 0;
    // Marks a value that breaks its limit. The flag reaches both the SI text and the old-unit
    // text.
    bool failed = false;
    QString oldText;  // a fixed old-unit text instead of the value
};

struct Row {
    std::vector<Cell> cells;
    // Column that receives the member's section name, or -1 for none. The cell itself stays blank,
    // because the name is printed over it afterwards.
    int designationColumn = -1;  // 0-based
    halvren::MemberSpec member;
};

// The header of a table: a first row, an optional group header with its second row, and the texts
// placed into the header's blank lines.
struct TableSpec {
    QString title;
    QString headerFormat;
    QString header;
    QString groupFormat;
    QString groupHeader;
    // Distance from the left margin to the group header. The default 1200 is the number column
    // plus the depth column, 340 + 860; a further 950 column makes it 2150.
    int groupOffset = 1200;
    QString secondFormat;
    QString secondHeader;
    QString bodyFormat;
    QString symbolRow;
    QString unitRow;
    QString oldUnitRow;
    double symbolLines = -1;  // -1: the unit-row line count + 1
    double unitLines = -1;    // -1: the unit-row line count
    bool oldUnits = true;     // the table has old-unit values
    bool defaultRowSpacing = false;
};

class SummaryWriter {
public:
    // Old units are fixed for the whole summary at construction: both units must be wanted and
    // ResultOff must be unset.
    explicit SummaryWriter(ChapterContext& c) : c_(c), w_(c.w), oldMode_(c.options.BothUnit && !c.options.ResultOff) {}

    void Write();

private:
    // In headers a tilde is always a line break, while the at sign adds a further line just in
    // old-unit mode, making room for the extra unit row.
    QString HeaderText(QString text) const
    {
        text.replace(u'@', oldMode_ ? QStringLiteral("\n") : QString());
        text.replace(u'~', u'\n');
        return text;
    }
    // In body cells the tilde means something else than in headers: it is a break in old-unit mode
    // and disappears otherwise. It opens the second line where the old-unit value goes.
    QString RowText(QString text) const
    {
        text.replace(u'~', oldMode_ ? QStringLiteral("\n") : QString());
        return text;
    }
    double UnitLines() const { return oldMode_ ? 2 : 1; }
    double DesignationLines() const { return oldMode_ ? 1.5 : 1; }
    // Turns a table height in twips into whole lines with 2.5 lines to spare, plus one for the
    // lease note. At a pitch of 240, a height of 1526 gives 6.36 + 2.5, rounded up to 9.
    void Reserve(double heightTw, bool lease)
    {
        report::ReserveLines(w_, static_cast<int>(std::ceil(heightTw / w_.LinePitchTw + 2.5)) + (lease ? 1 : 0));
    }
    void PrintTable(const TableSpec& t, const std::vector<Row>& rows, bool first);
    void Table1();
    void Table2();
    void Table3();
    void Table4();
    void Table5();
    void Table6();
    void Table7();
    void Table8();
    // Ring depths do not include the top spacing, so it is added here, with a negative spacing
    // counted as zero. Level depths are printed without this step.
    QString Depth(double depth) const { return Fmt(depth + std::max(c_.data.TpSpc, 0.0), "0.000 "); }
    // A count of zero is allowed and gives a table without rows. The upper bound protects the ring
    // array.
    int Zones() const { return std::clamp<int>(c_.data.PlateZoneCount, 0, kRingSlots); }
    // Levels are numbered from slot 1, so the highest usable one is kLevelSlots - 1.
    int Levels() const { return std::clamp<int>(c_.data.LevelCount, 0, kLevelSlots - 1); }
    // Takes the zone number counted from 1, unlike the ring results, which are indexed from 0.
    bool Reinforced(int zone) const { return c_.data.Hky[zone].H >= 1; }
    static Cell Value(double v, const char* pattern, OldUnit unit = OldUnit::None, bool failed = false)
    {
        return Cell{Fmt(v, pattern), unit, v, failed, {}};
    }
    static Cell Text(const QString& text) { return Cell{text, OldUnit::None, 0, false, {}}; }

    ChapterContext& c_;
    report::ReportWriter& w_;
    bool oldMode_;
    // Left margin taken at the start of Write and used for the subheading of each table.
    std::int32_t x0_ = 0;
};

QString Designation(const halvren::MemberSpec& m)
{
    QString name = drawing::FormatSectionName(m);
    name.replace(u'*', QStringLiteral("･"));
    return name;
}

// Prints the subheading, shaded header, unit rows and body, then draws the outline around them.
// Old-unit values and section names are laid over rows already printed, so they must follow
// directly after their own row.
void SummaryWriter::PrintTable(const TableSpec& t, const std::vector<Row>& rows, bool first)
{
    platform::ReportCanvas& p = w_.Printer();
    // Cleared before the header and again after the last row, so that failure flags from one table
    // do not mark columns in the next.
    report::SetColErrFlag(w_, {});
    PrintSubHeading(w_, t.title, x0_, first ? 1 : 1.5);
    w_.State().font.size = 9.1;

    const double top = w_.State().currentY;
    // Header rows pad their lines by 10 twips above and below plus the paragraph spacing: the first row's
    // spacing equals one row's padding, so that the group header and its second row, stacked without
    // spacing, end where the first row ends and no shading runs below the rule.
    w_.State().spaceBefore = 10;
    w_.State().spaceAfter = 10;
    p.AddTable(t.headerFormat, HeaderText(t.header), QString(), kHeaderShade);
    // The group header is drawn into the blank header column: the cursor goes back to the top, the
    // margin moves right, and both are restored so that the body starts below the full header.
    if (!t.groupFormat.isEmpty()) {
        const double end = w_.State().currentY;
        platform::CanvasState& s = w_.State();
        const int margin = s.marginLeft;
        s.marginLeft = margin + t.groupOffset;
        s.currentY = top;
        s.spaceBefore = s.spaceAfter = 0;
        p.AddTable(t.groupFormat, HeaderText(t.groupHeader), QString(), kHeaderShade);
        p.AddTable(t.secondFormat, HeaderText(t.secondHeader), QString(), kHeaderShade);
        s.spaceBefore = s.spaceAfter = 10;
        s.marginLeft = margin;
        s.currentY = end;
        s.currentX = margin + s.indentLeft;
    }
    const double ruleY = w_.State().currentY;
    // Negative line counts mean automatic: 1 unit line and 2 symbol lines normally, 2 and 3 when
    // old units are on.
    const double unitLines = t.unitLines < 0 ? UnitLines() : t.unitLines;
    const double symbolLines = t.symbolLines < 0 ? UnitLines() + 1 : t.symbolLines;
    if (!t.symbolRow.isEmpty())
        PrintColumnTexts(w_, t.bodyFormat, t.symbolRow, symbolLines, 0, false);
    PrintColumnTexts(w_, t.bodyFormat, t.unitRow, unitLines, 0, false);
    if (oldMode_ && t.oldUnits)
        PrintColumnTexts(w_, t.bodyFormat, t.oldUnitRow, 1, 0, true);

    platform::CanvasState& s = w_.State();
    if (t.defaultRowSpacing) {
        s.spaceBefore = 80;
        s.lineSpacing = w_.DefaultLineSpacing;
    } else {
        // Rows that hold two units are set tighter, since each takes two lines.
        s.spaceBefore = oldMode_ ? 45 : 80;
        s.spaceAfter = oldMode_ ? 5 : 20;
        s.lineSpacing = oldMode_ ? 90 : w_.DefaultLineSpacing;
    }
    // Set by any row with a leased member, and decides whether the note below the table is
    // printed.
    bool leased = false;
    for (const Row& row : rows) {
        std::vector<std::int16_t> flags;
        QStringList texts;
        QStringList oldTexts;
        for (const Cell& cell : row.cells) {
            flags.push_back(cell.failed ? 1 : 0);
            texts << RowText(cell.text);
            // A fixed old-unit text wins over conversion. It serves ditto marks, which have no
            // number to convert.
            if (!cell.oldText.isEmpty()) {
                oldTexts << cell.oldText;
            } else if (cell.unit == OldUnit::Force) {
                oldTexts << report::FormatOldUnitValue(w_, cell.value, QStringLiteral("0.000"), QString(), 1, true,
                                                       true, cell.failed);
            } else if (cell.unit == OldUnit::Stress) {
                oldTexts << report::FormatOldUnitValue(w_, cell.value, QStringLiteral("0.0"), QString(), -1, true, true,
                                                       cell.failed);
            } else {
                // An empty entry keeps the old-unit list as long as the cell list. Without it,
                // later values would slide one column to the left.
                oldTexts << QString();
            }
        }
        // The flags must be in place before the row is added, with one entry per cell in column
        // order.
        report::SetColErrFlag(w_, flags);
        p.AddTable(t.bodyFormat, QString(), texts.join(u'|'), kHeaderShade);
        platform::CanvasState& r = w_.State();
        // The overprinted texts below use the current text state, so colour and style are set back
        // to plain black first.
        r.textColor = qRgb(0, 0, 0);
        r.font.bold = false;
        r.font.italic = false;
        r.font.underline = false;
        // Overprinted texts are split at semicolons and table rows at bars, so cell texts must not
        // contain these signs.
        if (oldMode_ && t.oldUnits)
            PrintColumnTexts(w_, t.bodyFormat, oldTexts.join(u';'), 1, 2, false);
        if (row.designationColumn >= 0) {
            QStringList columns;
            // Empty columns push the name to its place: a designation column of 6 puts six blanks
            // before it, so it lands in the seventh column.
            for (int i = 0; i < row.designationColumn; ++i)
                columns << QString();
            // Leased members get a raised star and others get raised blanks, which keeps the
            // section names lined up.
            columns << (row.member.Lease ? Utf("\\U *%U\\Z08") : Utf("\\U  %U\\Z08")) + Designation(row.member) +
                           Utf("%Z");
            PrintColumnTexts(w_, t.bodyFormat, columns.join(u';'), DesignationLines(), 1, false);
            leased = leased || row.member.Lease;
        }
    }
    report::SetColErrFlag(w_, {});
    DrawTableOutline(w_, 0, top, ruleY, w_.State().currentY, TableFormatWidth(t.bodyFormat));
    // The tables use a 9.1 point font and their own spacing. Size, paragraph spacing and line
    // pitch are reset here for whatever is printed next.
    platform::CanvasState& e = w_.State();
    e.font.size = 10;
    e.spaceAfter = 20;
    e.lineSpacing = w_.DefaultLineSpacing;
    if (leased) {
        // The note is printed slightly below the table and the cursor then goes back, so the note
        // does not move the text that follows.
        const double y = e.currentY;
        e.currentY = y + 40;
        // Under the table's right part, wherever a narrowed table puts it.
        const double fit = p.TableFit(e.marginLeft + e.indentLeft, TableFormatWidth(t.bodyFormat));
        report::PrintRichText(w_, Utf("\\U＊%U \\Z08はリース材を示す。%Z"), static_cast<int>(75 * fit), 111);
        w_.State().currentY = y;
    }
}

// One row per zone with pressure, allowable buckling load, moment and axial force. These are
// totals of the ring, before any sharing between plate and reinforcement.
void SummaryWriter::Table1()
{
    TableSpec t;
    t.title = Utf("外枠の座屈と応力");
    t.headerFormat = QStringLiteral("^+340|^+860|^+1400|^+1400|^+1400|^+1400");
    t.header = Utf("№|深度~@|側  圧~@|許容座屈荷重~@|作用ﾓｰﾒﾝﾄ~@|軸 力~@");
    t.bodyFormat = QStringLiteral("^+340|>+860|>+1400|>+1400|>+1400|>+1400");
    t.unitRow = Utf(";(m);") + Utf(kPh) + Utf("(kN/m\\U2%U);ｑ\\La%L(kN/m\\U2%U);Ｍ(kN･m/m);Ｎ(kN/m)");
    t.oldUnitRow = Utf(";;　(tf/m\\U2%U);　(tf/m\\U2%U);　(tf･m/m);　(tf/m)");
    std::vector<Row> rows;
    for (int i = 1; i <= Zones(); ++i) {
        const RingResult& z = c_.results.Rings[static_cast<size_t>(i - 1)];
        Row row;
        row.cells = {Value(i, "0"), Text(Depth(z.Depth)), Value(z.Pressure, "0.00   ~", OldUnit::Force),
                     // The lining holds while the pressure does not exceed the allowable buckling load.
                     Value(z.AllowBuckling, "0.00   ~", OldUnit::Force, z.Pressure > z.AllowBuckling),
                     Value(z.Moment, "0.00   ~", OldUnit::Force), Value(z.AxialForce, "0.00   ~", OldUnit::Force)};
        rows.push_back(row);
    }
    PrintTable(t, rows, true);
}

// Shows how each zone's plate and H-section share the forces, and marks a stress that exceeds its
// allowable value. A stress equal to the limit passes.
void SummaryWriter::Table2()
{
    TableSpec t;
    t.title = Utf("外枠の断面決定");
    t.headerFormat = QStringLiteral("^+340|^+860|^+3300|^+4800");
    t.header = Utf("№|深度~|~~~@|");
    t.groupFormat = QStringLiteral("^+3300|^+4800");
    t.groupHeader = Utf("ライナープレート|補　強　材");
    t.secondFormat = QStringLiteral("^+570|^+890|^+910|^+930|^+1400|^+600|^+880|^+960|^+960");
    t.secondHeader = Utf("板厚~|ﾓｰﾒﾝﾄ~~@|軸　力~~@|応力度~~@|Ｈ鋼寸法~~@|間隔~~@|ﾓｰﾒﾝﾄ~~@|軸　力~~@|応力度~~@");
    t.bodyFormat = QStringLiteral("^+340|>+860|^+570|>+890|>+910|>+930|<+1400|>+600|>+880|>+960|>+960");
    t.symbolRow = Utf(";;;Ｍ\\LL%L;Ｎ\\LL%L;σ\\LL%L;h･b･t\\L1%L･t\\L2%L;;Ｍ\\LH%L;Ｎ\\LH%L;σ\\LH%L");
    t.unitRow = Utf(";(m);(mm);(kN･m/m);(kN/m);(N/mm\\U2%U);(mm);(m);(kN･m/m);(kN/m);(N/mm\\U2%U)");
    t.oldUnitRow = Utf(";;;(tf･m/m);(tf/m);(kgf/cm\\U2%U);;;(tf･m/m);(tf/m);(kgf/cm\\U2%U)");
    std::vector<Row> rows;
    for (int i = 1; i <= Zones(); ++i) {
        const RingResult& z = c_.results.Rings[static_cast<size_t>(i - 1)];
        Row row;
        row.cells = {Value(i, "0"),
                     Text(Depth(z.Depth)),
                     Value(c_.data.ptt[i], "0.0"),
                     Value(z.PlateMoment, "0.00 ~", OldUnit::Force),
                     Value(z.PlateAxial, "0.00 ~", OldUnit::Force),
                     Value(z.PlateStress, "0.00 ~", OldUnit::Stress, z.PlateStress > c_.PlateAllowable)};
        if (Reinforced(i)) {
            // This blank cell is column 6, counted from 0, where PrintTable later writes the
            // section name.
            row.cells.push_back(Text(QString()));
            row.cells.push_back(Value(c_.data.Pich[i].Value(), "0.0 "));
            row.cells.push_back(Value(z.ReinfMoment, "0.00 ~", OldUnit::Force));
            row.cells.push_back(Value(z.ReinfAxial, "0.00 ~", OldUnit::Force));
            row.cells.push_back(Value(z.ReinfStress, "0.00 ~", OldUnit::Stress, z.ReinfStress > c_.SteelAllowable));
            row.designationColumn = 6;
            row.member = c_.data.Hky[i];
        } else {
            // Five blanks stand in for the reinforcement columns, so a row has eleven cells in
            // both cases.
            for (int k = 0; k < 5; ++k)
                row.cells.push_back(Text(QString()));
        }
        rows.push_back(row);
    }
    PrintTable(t, rows, false);
}

// Repeats the plate check as if the plate carried the full moment and axial force alone. It
// therefore takes the ring totals and PlateOnlyStress, not the plate's share shown in the table
// before.
void SummaryWriter::Table3()
{
    const int zones = Zones();
    // About 312 twips per row plus 902 for title and header. Two zones need 1526, or 1954 with the
    // extra 101 per row and 226 of old units.
    Reserve(zones * 312 + 902 + (oldMode_ ? zones * 101 + 226 : 0), false);
    TableSpec t;
    t.title = Utf("ライナープレートのみで負担した場合の応力");
    t.headerFormat = QStringLiteral("^+340|^+860|^+3300");
    t.header = Utf("№|深度~|~~~@|");
    t.groupFormat = QStringLiteral("^+3300");
    t.groupHeader = Utf("ライナープレート");
    t.secondFormat = QStringLiteral("^+570|^+890|^+910|^+930");
    t.secondHeader = Utf("板厚~|ﾓｰﾒﾝﾄ~~@|軸　力~~@|応力度~~@|");
    t.bodyFormat = QStringLiteral("^+340|>+860|^+570|>+890|>+910|>+930");
    t.symbolRow = Utf(";;;Ｍ\\LL%L;Ｎ\\LL%L;σ\\LL%L");
    t.unitRow = Utf(";(m);(mm);(kN･m/m);(kN/m);(N/mm\\U2%U)");
    t.oldUnitRow = Utf(";;;(tf･m/m);(tf/m);(kgf/cm\\U2%U)");
    std::vector<Row> rows;
    for (int i = 1; i <= zones; ++i) {
        const RingResult& z = c_.results.Rings[static_cast<size_t>(i - 1)];
        Row row;
        row.cells = {Value(i, "0"),
                     Text(Depth(z.Depth)),
                     Value(c_.data.ptt[i], "0.0"),
                     Value(z.Moment, "0.00 ~", OldUnit::Force),
                     Value(z.AxialForce, "0.00 ~", OldUnit::Force),
                     Value(z.PlateOnlyStress, "0.00 ~", OldUnit::Stress, z.PlateOnlyStress > c_.PlateAllowable)};
        rows.push_back(row);
    }
    PrintTable(t, rows, false);
}

// Lists section properties and no forces, so nothing is converted to old units.
void SummaryWriter::Table4()
{
    const int zones = Zones();
    Reserve(zones * 312 + 902, false);
    TableSpec t;
    t.title = Utf("外枠の断面性能一覧");
    t.headerFormat = QStringLiteral("^+340|^+860|^+3300|^+4800");
    t.header = Utf("№|深度~||~~~");
    t.groupFormat = QStringLiteral("^+3310|^+4790");
    t.groupHeader = Utf("ライナープレート|補　強　材");
    t.secondFormat = QStringLiteral("^+570|^+870|^+930|^+940|^+1400|^+600|^+890|^+940|^+960");
    t.secondHeader = Utf("板厚~|断面積~~|断面係数~~|断面二次~~|Ｈ鋼寸法~~|間隔~~|断面積~~|断面係数~~|断面二次~~");
    t.bodyFormat = QStringLiteral("^+340|>+860|+^570|>+870|>+930|>+940|<+1400|>+600|>+890|>+940|>+960");
    t.symbolRow = Utf(";;;Ａ;Ｚ;ﾓｰﾒﾝﾄＩ;h･b･t\\L1%L･t\\L2%L;;Ａ;Ｚ;ﾓｰﾒﾝﾄＩ");
    // Line counts are set by hand because the automatic ones would grow in old-unit mode, which
    // this table ignores.
    t.symbolLines = 2;
    t.unitRow = Utf(";(m);(mm);(cm\\U2%U);(cm\\U3%U);(cm\\U4%U);(mm);(m);(cm\\U2%U);(cm\\U3%U);(cm\\U4%U)");
    t.unitLines = 1;
    t.oldUnits = false;
    t.defaultRowSpacing = true;
    std::vector<Row> rows;
    for (int i = 1; i <= zones; ++i) {
        const RingResult& z = c_.results.Rings[static_cast<size_t>(i - 1)];
        Row row;
        row.cells = {Value(i, "0"), Text(Depth(z.Depth))};
        // Repeats are shown by ditto marks when the thickness equals that of the zone above. The
        // four marks cover thickness, area, modulus and inertia, so equal thickness is taken to
        // mean the same plate section.
        if (i > 1 && c_.data.ptt[i] == c_.data.ptt[i - 1]) {
            for (const char* ditto : {"〃", "〃  ", "〃  ", "〃  "})
                row.cells.push_back(Text(Utf(ditto)));
        } else {
            row.cells.push_back(Value(c_.data.ptt[i], "0.0"));
            row.cells.push_back(Value(z.PlateA, "0.00 "));
            row.cells.push_back(Value(z.PlateZ, "0.00 "));
            row.cells.push_back(Value(z.PlateI, "0.00 "));
        }
        if (Reinforced(i)) {
            row.cells.push_back(Text(QString()));
            row.cells.push_back(Value(c_.data.Pich[i].Value(), "0.0 "));
            row.cells.push_back(Value(z.ReinfA, "0.00 "));
            row.cells.push_back(Value(z.ReinfZ, "0.00 "));
            row.cells.push_back(Value(z.ReinfI, "0.00 "));
            row.designationColumn = 6;
            row.member = c_.data.Hky[i];
        } else {
            for (int k = 0; k < 5; ++k)
                row.cells.push_back(Text(QString()));
        }
        rows.push_back(row);
    }
    PrintTable(t, rows, false);
}

// Letters the supports from the last slot back to the first. With three slots, slot 3 is A, slot 2
// is B and slot 0 is D.
QString SupportLetter(const PlateCalcResults& r, int slot)
{
    return QString(QChar(65 + r.LevelSlotCount - slot));
}

// A single row for the span that governs the vertical beam, with forces from that level's result
// and the section values from the overall results.
void SummaryWriter::Table5()
{
    const PlateCalcResults& r = c_.results;
    const MemberSpec& beam = r.BeamMember;
    report::ReserveLines(w_, 5 + (oldMode_ ? 2 : 0) + (beam.Lease ? 1 : 0));
    // The lower bound of 1 matters because the row label also needs slot g - 1. With three slots
    // and g = 2 the label reads B ～ C.
    const int g = std::clamp<int>(r.GoverningLevel, 1, kLevelSlots - 1);
    const LevelResult& span = r.Levels[static_cast<size_t>(g)];
    TableSpec t;
    t.title = Utf("縦梁の断面決定");
    t.headerFormat = QStringLiteral("^+910|^+900|^+1450|^+950|^+950|^+1010|^+1010|^+1060|^+1060");
    t.header =
        Utf("検討ｽﾊﾟﾝ|スパン長~@|Ｈ鋼寸法~@|断面係数~@|反  力~@|最大ﾓｰﾒﾝﾄ~@|最大ﾓｰﾒﾝﾄ~@|応 力 度~@|許容応力度~@");
    t.bodyFormat = QStringLiteral("^+910|>+900|<+1450|>+950|>+950|>+1010|>+1010|>+1060|>+1060");
    t.unitRow = Utf(";") + Ell("ℓ(m)") + Utf(";h･b･t\\L1%L･t\\L2%L(mm);Ｚ(cm\\U3%U);Ｒ\\L") + SupportLetter(r, g) +
                Utf("%L(kN);位置χ(m);Ｍ\\Lmax%L(kN･m);σ(N/mm\\U2%U);σ\\La%L(N/mm\\U2%U)");
    t.oldUnitRow = Utf(";;;; (tf);;    (tf･m);　(kgf/cm\\U2%U);　(kgf/cm\\U2%U)");
    Row row;
    row.cells = {Text(SupportLetter(r, g) + Utf(" ～ ") + SupportLetter(r, g - 1)),
                 Value(span.Span, "0.000 "),
                 Text(QString()),
                 Value(r.BeamZ, "0.0 "),
                 Value(span.ReactionAbove, "0.00 ~", OldUnit::Force),
                 Value(span.Span - span.SpanMomentPos, "0.000 "),
                 Value(span.SpanMoment, "0.00 ~", OldUnit::Force),
                 Value(r.BeamStress, "0.00 ~", OldUnit::Stress, r.BeamStress > r.BeamAllowable),
                 Value(r.BeamAllowable, "0.00 ~", OldUnit::Stress)};
    row.designationColumn = 2;
    row.member = beam;
    PrintTable(t, {row}, false);
}

// One row per level for the wales: the beam reaction that loads them, the support reaction passed
// on to the strut, and the stress check.
void SummaryWriter::Table6()
{
    const PlateCalcResults& r = c_.results;
    const int levels = Levels();
    Reserve(levels * 312 + 902 + (oldMode_ ? levels * 101 + 226 : 0), false);
    TableSpec t;
    t.title = Utf("腹起しの断面決定");
    t.headerFormat = QStringLiteral("^+340|^+860|^+950|^+7150");
    t.header = Utf("№|深度~|~荷重強度~~@|");
    t.groupFormat = QStringLiteral("^+7150");
    t.groupHeader = Utf("腹   起   し");
    t.groupOffset = 2150;
    t.secondFormat = QStringLiteral("^+1450|^+850|^+970|^+980|^+960|^+970|^+970");
    t.secondHeader = Utf("Ｈ鋼寸法~~@|断面係~~@|縦梁反力~~@|支点反力~~@|ﾓｰﾒﾝﾄ~~@|応力度~~@|許容応力~~@");
    t.bodyFormat = QStringLiteral("^+340|>+860|>+950|<+1450|>+850|>+970|>+980|>+960|>+970|>+970");
    t.symbolRow = Utf(";;Ｐ\\Li%L;h･b･t\\L1%L･t\\L2%L;数 Ｚ;Ｒ\\L") + r.MaxReactionAt +
                  Utf("i%L;Ｒ\\LNi%L;Ｍ\\Lmax%L;σ;度 σ\\La%L");
    t.unitRow = Utf(";(m);(kN/m);(mm);(cm\\U3%U);(kN);(kN);(kN･m);(N/mm\\U2%U);(N/mm\\U2%U)");
    t.oldUnitRow = Utf(";;(tf/m);;;(tf);(tf);(tf･m);(kgf/cm\\U2%U);(kgf/cm\\U2%U)");
    std::vector<Row> rows;
    for (int j = 1; j <= levels; ++j) {
        const LevelResult& l = r.Levels[static_cast<size_t>(j)];
        Row row;
        row.cells = {Value(j, "0"),
                     Value(l.Depth, "0.000 "),
                     Value(l.Load, "0.00 ~", OldUnit::Force),
                     Text(QString()),
                     Value(l.WaleZ, "0.0"),
                     Value(l.Reaction, "0.00 ~", OldUnit::Force),
                     Value(l.StrutForce, "0.00 ~", OldUnit::Force),
                     Value(l.WaleMoment, "0.00 ~", OldUnit::Force),
                     Value(l.WaleStress, "0.00 ~", OldUnit::Stress, l.WaleStress > l.WaleAllowable)};
        // The allowable stress is repeated as a ditto mark from the second row on, unless SgaDown
        // is set and the value is printed for each level.
        if (j >= 2 && !c_.options.SgaDown) {
            Cell ditto = Text(Utf("〃    ~"));
            // A text cell has no unit and would leave the old-unit line blank, so the ditto mark
            // for that line is given directly.
            ditto.oldText = Utf("  〃  ");
            row.cells.push_back(ditto);
        } else {
            row.cells.push_back(Value(l.WaleAllowable, "0.00 ~", OldUnit::Stress));
        }
        // Levels without a wale section keep the blank cell and get no name.
        if (l.WaleMember.H >= 1) {
            row.designationColumn = 3;
            row.member = l.WaleMember;
        }
        rows.push_back(row);
    }
    PrintTable(t, rows, false);
}

void SummaryWriter::Table7()
{
    const PlateCalcResults& r = c_.results;
    const int levels = Levels();
    // Leased struts are looked for before printing, because the space request has to include the
    // line for the note.
    bool lease = false;
    for (int j = 1; j <= levels; ++j)
        lease = lease || r.Levels[static_cast<size_t>(j)].StrutMember.Lease;
    Reserve(levels * 312 + 902 + (oldMode_ ? levels * 101 + 226 : 0), lease);
    TableSpec t;
    t.title = Utf("切梁の断面決定");
    t.headerFormat = QStringLiteral("^+340|^+860|^+950|^+7150");
    t.header = Utf("№|深度~|~荷重強度~~@||");
    t.groupFormat = QStringLiteral("^+7150");
    t.groupHeader = Utf("切　　　　梁");
    t.groupOffset = 2150;
    t.secondFormat = QStringLiteral("^+1450|^+850|^+970|^+980|^+950|^+950|^+1000");
    t.secondHeader = Utf("Ｈ 鋼 寸 法~~@|断面積~~@|軸　力~~@|発生応力~~@|部材長~~@|二次半~~@|許容応力~~@");
    t.bodyFormat = QStringLiteral("^+340|>+860|>+950|<+1450|>+850|>+970|>+980|>+950|>+950|>+1000");
    t.symbolRow = Utf(";;Ｐ\\Li%L;h･b･t\\L1%L･t\\L2%L;Ａ;Ｎ;度 σ;") + Ell("ℓ") + Utf(";径 ｉ\\Ly%L;度 σ\\Lsa%L");
    t.unitRow = Utf(";(m);(kN/m);(mm);(cm\\U2%U);(kN);(N/mm\\U2%U);(cm);(cm);(N/mm\\U2%U)");
    t.oldUnitRow = Utf(";;(tf/m);;;(tf);(kgf/cm\\U2%U);;;(kgf/cm\\U2%U)");
    std::vector<Row> rows;
    for (int j = 1; j <= levels; ++j) {
        const LevelResult& l = r.Levels[static_cast<size_t>(j)];
        const bool fails = l.StrutStress > l.StrutAllowable;
        Row row;
        row.cells = {Value(j, "0"),
                     Value(l.Depth, "0.000 "),
                     Value(l.Load, "0.00 ~", OldUnit::Force),
                     Text(QString()),
                     Value(l.StrutA, "0.00 "),
                     Value(l.StrutForce + r.TempForce, "0.00 ~", OldUnit::Force),
                     Value(l.StrutStress, "0.0 ~", OldUnit::Stress, fails),
                     Value(l.StrutLength, "0.0 "),
                     Value(l.StrutR, "0.00 "),
                     Value(l.StrutAllowable, "0.0 ~", OldUnit::Stress)};
        row.designationColumn = 3;
        row.member = l.StrutMember;
        rows.push_back(row);
    }
    PrintTable(t, rows, false);
}

// One row for the base concrete, taken from the last level slot, as in the concrete chapter.
void SummaryWriter::Table8()
{
    const PlateCalcResults& r = c_.results;
    Reserve(763 + (oldMode_ ? 327 : 0), false);
    const int slot = std::clamp<int>(r.LevelSlotCount, 0, kLevelSlots - 1);
    const LevelResult& l = r.Levels[static_cast<size_t>(slot)];
    // The level's load is per metre of beam, so it is divided by MaxReaction to get the pressure
    // per area that this column states.
    const double pressure = platform::CheckedDivide(l.Load, r.MaxReaction);
    TableSpec t;
    t.title = Utf("基礎コンクリートの断面決定");
    t.headerFormat = QStringLiteral("^+1200|^+1200|^+1400|^+1400|^+1400|^+1400");
    t.header = Utf("深度~@|荷重強度~@|軸　力~@|断面積~@|発生応力度~@|許容応力度~@");
    t.bodyFormat = QStringLiteral(">+1200|>+1200|>+1400|>+1400|>+1400|>+1400");
    t.unitRow = Utf(" (m); ") + Utf(kPh) + Utf("(kN/m\\U2%U);Ｎ(kN);Ａ(cm\\U2%U);σ(N/mm\\U2%U);σ\\Lca%L(N/mm\\U2%U)");
    t.oldUnitRow = Utf(";  (tf/m\\U2%U);　(tf);　(cm\\U2%U);　(kgf/cm\\U2%U);　　(kgf/cm\\U2%U)");
    Row row;
    row.cells = {Value(l.Depth, "#0.000   "),
                 Value(pressure, "#0.00   ~", OldUnit::Force),
                 Value(l.Reaction, "0.00   ~", OldUnit::Force),
                 Value(r.ConcreteArea, "0.0   "),
                 Value(r.ConcreteStress, "0.00    ~", OldUnit::Stress, r.ConcreteStress > c_.data.sgca),
                 Value(c_.data.sgca, "0.00    ~", OldUnit::Stress)};
    PrintTable(t, {row}, false);
}

// Runs the tables in their printed order. The starting margin must be stored before the first
// table, since each subheading uses it.
void SummaryWriter::Write()
{
    report::ReserveLines(w_, 999);
    report::AdvanceLines(w_, 2);
    PrintHeading(w_, report::NextSectionNumber(w_, 1) + Utf(". 計算結果一覧表"), 0, 2, 0);
    report::SavePrinterState(w_, 128, false);
    x0_ = w_.State().marginLeft;
    Table1();
    Table2();
    // Counts the lines taken since the top margin. A cursor at 6000 with margin 1200 and pitch 240
    // gives 20, which is passed on as a negative number.
    const double used = (w_.State().currentY - w_.State().marginTop) / w_.LinePitchTw;
    report::ReserveLines(w_, -static_cast<int>(std::ceil(used)));
    // The plate-only table makes sense just where some zone is reinforced, since otherwise the
    // plate already carries the full load in the table before.
    if (c_.results.ReinforcedZoneCount > 0 && c_.options.CalPltOnly)
        Table3();
    Table4();
    // Beams, struts and base concrete are listed for oval shafts. Wales and concrete support each
    // add their own table when present.
    if (c_.IsOval()) {
        Table5();
        if (c_.HasWales())
            Table6();
        Table7();
        if (c_.concreteSupport)
            Table8();
    }
    report::SavePrinterState(w_, 256, false);
}

}  // namespace

void PrintResultSummary(ChapterContext& c)
{
    SummaryWriter(c).Write();
}

}  // namespace halvren
