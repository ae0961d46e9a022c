/*
 * Checks a project record area by area. Each check stops at the first bad input and returns its
 * item number with a message, or 0; checks of grid input also report the row and column of the
 * cell. CheckProjectRecord runs the six areas in a fixed order, and CheckBeforeDrawing adds the
 * options once the record passes. Shaft sizes used as limits, and the shape and wall type that
 * select checks, come from the published values in the context, so these have to match the record.
 * Later steps count on earlier ones, as the deck plate check does on numeric girder spacings.
 */
#include "pelmarin/data/validators.h"

#include "pelmarin/data/corner_strut_groups.h"
#include "pelmarin/data/corner_layout.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/option_settings.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <initializer_list>

namespace pelmarin {

namespace {

// Callers append the allowed condition, such as Ｌ ＞ 0, to this text.
const QString kOutOfRangeHead = QStringLiteral("数値の許容範囲を外れています。|");
const QString kNoNumber = QStringLiteral("数値が入力されていません。");

bool OneOf(int value, std::initializer_list<int> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Lengths compared in whole millimetres, so that sums of decimal inputs compare as the user reads them:
// compared as binary fractions, spans of 2.1 and 0.9 m would not make the 3.0 m they add up to.
// A stored length far beyond any shaft keeps comparing as too long instead of overflowing.
std::int64_t Mm(double metres)
{
    // 1e9 m becomes 1e12 mm, far inside 64 bits, so adding up a full row of spans cannot overflow
    // either.
    constexpr double kFarMetres = 1e9;
    return static_cast<std::int64_t>(platform::Round(std::clamp(metres, -kFarMetres, kFarMetres) * 1000));
}

// Keeps a stored count inside the array it indexes: with an upper bound of 9, a count of 12
// becomes 9 and -1 becomes 0, which skips the loop.
int Count(int count, int upper)
{
    return std::clamp(count, 0, upper);
}

// Text that is not a number counts as blank too, so code that has passed this test can read
// Value() as a number.
bool Blank(const BlankOrValue& v)
{
    return v.IsBlank() || !v.IsNumeric();
}

// A web thickness of 0 passes here, while CheckMemberData demands more than 0 for stage members.
// The marks -999 and -1 in H fail, so a caller that accepts "not used" has to test for kNoMember
// first.
bool MemberGiven(const MemberSpec& m)
{
    return m.H >= 1 && m.B >= 1 && m.Tw >= 0 && m.Tf >= 1 && MemberKindValid(m);
}

bool ChannelGiven(const ChannelSpec& m)
{
    return m.H >= 1 && m.B >= 1 && m.WT >= 0 && m.FT >= 1;
}

// The struts of one direction against the side they span.
int CheckStrutRow(const BoundedArray<BlankOrValue, 1, kMaxStruts>& spans, int count, double limit,
                  const QString& sideName, int item, QString& message, int& row, int& col)
{
    // The sum is compared after each span, so the row reported is the span that crosses the limit.
    // With a side of 3.0 m, spans of 2.1 and 1.0 m give 2100 and then 3100 > 3000: row 2, column
    // 2. A sum equal to the side passes. Column 1 marks a fault in the span itself.
    std::int64_t sum = 0;
    for (int j = 1; j <= Count(count, kMaxStruts); ++j) {
        row = j;
        const BlankOrValue& v = spans[j];
        if (Blank(v)) {
            col = 1;
            message = kNoNumber;
            return item;
        }
        if (v.Value() <= 0) {
            col = 1;
            message = kOutOfRangeHead + QStringLiteral(" Ｌ ＞ 0 ");
            return item;
        }
        sum += Mm(v.Value());
        if (sum > Mm(limit)) {
            col = 2;
            message = sideName + QStringLiteral("を超えています。| Ｌ ≦ ") + platform::CStr(limit);
            return item;
        }
    }
    return 0;
}

// Ties a column of the members grid to the record's array behind it and to the names that messages
// use for it in the shaft type and in the continuous type.
struct StageGroup {
    int col;
    const BoundedArray<MemberSpec, 1, kMaxStages> ShaftDrawingData::*members;
    const char* name;
    const char* continuousName;
};

// The order here is the order in which a stage's faults are found. Columns 5 to 7 must keep their
// numbers, because CheckMemberData turns them into corner strut kinds 1 to 3 by subtracting 4.
const StageGroup kStageGroups[] = {
    {2, &ShaftDrawingData::DanHr, "腹起し", "腹起し"},    {3, &ShaftDrawingData::DanKrT, "縦切梁", "切梁"},
    {4, &ShaftDrawingData::DanKrY, "横切梁", "横切梁"},   {5, &ShaftDrawingData::DanHiTn, "端部火打", "端部火打"},
    {6, &ShaftDrawingData::DanHiT, "縦切梁火打", "火打"}, {7, &ShaftDrawingData::DanHiY, "横切梁火打", "横切梁火打"},
};

// Whether the drawing shows a stage's vertical strut m, so that it must be a valid member: in the
// shaft type with vertical struts; in the continuous type with a strut spacing (plan, section and table)
// and whenever one is given at all, since the section shows it along the trench.
bool StrutDrawn(const ShaftDrawingData& s, bool continuous, const MemberSpec& m)
{
    if (!continuous) {
        return s.TateKiriCount > 0;
    }
    // An H of 0 is an untouched entry and -999 one marked as not used. An unlisted member (-1)
    // counts as given, so it goes on to the list check in CheckMemberData and is reported there.
    return s.KiriSpn > 0 || (m.H != kNoMember && m.H != 0);
}

// Checks length, pile name and corners in that order. A row is set only for a fault at a single
// corner: 1 to 4 for corner 0 to 3.
int CheckSheetPileWall(const CheckContext& c, QString& message, int& row)
{
    const ShaftDrawingData& s = c.record;
    if (s.EmptyFlags[kRowYaitaL]) {
        message = QStringLiteral("数値が入力されていません");
        return kRowYaitaL;
    }
    if (IsOutOfRange(c.ranges, s, kRowYaitaL, s.YtL, true)) {
        message = kRangeMessage;
        return kRowYaitaL;
    }
    // The continuous type draws its piles too, so it needs a pile of the list as well.
    if (s.YtNm.trimmed().isEmpty()) {
        message = QStringLiteral("矢板種別が入力されていません。");
        return 26;
    }
    if (FindSheetPileIndex(s.YtNm, c.catalogue.sheetPiles) < 1) {
        message = QStringLiteral("矢板種別が不正です。");
        return 26;
    }
    if (c.values.ShapeType != kShapeShaft) {
        return 0;
    }
    if (!OneOf(s.CnrTp, {kCornerT, kCornerC, kCornerNone})) {
        message = QStringLiteral("端部タイプが不正です。");
        return 28;
    }
    // Single corner types are looked at for kCornerT only; with the other two kinds, values left
    // in the four corner fields do not block the record.
    if (s.CnrTp == kCornerT) {
        for (int corner = 0; corner < 4; ++corner) {
            const int type = CornerType(s, corner);
            row = corner + 1;
            // 0 means not entered and gets its own message, ahead of the test against the types
            // allowed at this corner.
            if (type == 0) {
                message = CornerName(corner) + QStringLiteral("コーナーのタイプが|入力されていません。");
                return 29;
            }
            const auto set = GetCornerTypeSet(corner);
            if (std::find(set.begin(), set.end(), type) == set.end()) {
                message = CornerName(corner) + QStringLiteral("端部のタイプが不正です。");
                return 29;
            }
        }
        // The loop leaves row at 4, which would point the caller to a corner that has no fault.
        row = 0;
    }
    return 0;
}

// The pile and its spacing are checked first, because the limits for the board length are worked
// out from them.
int CheckSoldierPileWall(const CheckContext& c, QString& message)
{
    const ShaftDrawingData& s = c.record;
    if (!(s.OY.H > 0 && s.OY.B > 0 && s.OY.Tw >= 0 && s.OY.Tf > 0) || !MemberKindValid(s.OY)) {
        message = QStringLiteral("親杭部材が選択されていません。");
        return 30;
    }
    if (IsOutOfRange(c.ranges, s, kRowOyaguiL, s.YtL, true)) {
        message = kRangeMessage;
        return kRowOyaguiL;
    }
    if (IsOutOfRange(c.ranges, s, kRowKuiSpan, s.OySpn, true)) {
        message = kRangeMessage;
        return kRowKuiSpan;
    }
    // All in mm: the spacing is stored in m and the web thickness in 0.1 mm. With a spacing of 1.5
    // m, B = 300 and Tw = 100, clear is 1500 - 10 = 1490 and reach is 1500 - 300 = 1200, so boards
    // of 1200 to 1490 mm pass both tests.
    const double L = s.YkYtL;
    const double clear = 1000 * s.OySpn - s.OY.Tw / 10.0;
    const double reach = 1000 * s.OySpn - s.OY.B;
    // An empty board length skips both fit tests, whose messages would make no sense for it, and
    // goes on to the range check.
    if (!s.EmptyFlags[kRowYokoYaitL] && clear < L) {
        message = QStringLiteral("横矢板長が 親杭間隔-ウェブ厚/2 を超えています。| Ｌ ≦ ") +
                  platform::Format(clear, QStringLiteral("0.0"));
        return kRowYokoYaitL;
    }
    if (!s.EmptyFlags[kRowYokoYaitL] && reach > L) {
        message = QStringLiteral("横矢板長が短く親杭フランジにかかりません。| Ｌ ＞ ") +
                  platform::Format(reach, QStringLiteral("0.0"));
        return kRowYokoYaitL;
    }
    if (IsOutOfRange(c.ranges, s, kRowYokoYaitL, L, true)) {
        message = kRangeMessage;
        return kRowYokoYaitL;
    }
    if (IsOutOfRange(c.ranges, s, kRowYokoYaitB, s.YkYtB, true)) {
        message = kRangeMessage;
        return kRowYokoYaitB;
    }
    if (IsOutOfRange(c.ranges, s, kRowYokoYaitT, s.YkYtT, true)) {
        message = kRangeMessage;
        return kRowYokoYaitT;
    }
    return 0;
}

// The bounds are tested before the table is indexed. An entry with RowNumber 0 is a number without
// a plate.
bool PlateExists(const common::DeckPlateTable& plates, int kind)
{
    return kind >= 1 && kind <= plates.Count() && plates(kind).RowNumber != 0;
}

// Either side may span the gap between girders: a 2000 by 1000 plate fits a spacing of 1.0 m and
// one of 2.0 m. The match is exact to the millimetre.
bool PlateFits(const common::DeckPlateSpec& p, std::int64_t spacingMm)
{
    return p.Length == spacingMm || p.Breadth == spacingMm;
}

int CheckGirderSpacings(const CheckContext& c, QString& message, int& row, int& col)
{
    const ShaftDrawingData& s = c.record;
    const common::DeckPlateTable& plates = c.catalogue.deckPlates;
    const int spacings = Count(s.FkKetaCount, kMaxGirderSpacings);
    // The faults below are all shown in column 1, so it is set once here and cleared on success.
    col = 1;
    if (spacings == 0) {
        row = 1;
        message = QStringLiteral("主桁間隔が入力されていません。");
        return 57;
    }
    std::int64_t sum = 0;
    for (int n = 1; n <= spacings; ++n) {
        row = n;
        const BlankOrValue& v = s.FkKetaSpan[n];
        if (Blank(v)) {
            message = kNoNumber;
            return 57;
        }
        if (v.Value() <= 0) {
            message = kOutOfRangeHead + QStringLiteral(" V ＞ 0 ");
            return 57;
        }
        const std::int64_t mm = Mm(v.Value());
        const bool fits = std::any_of(plates.begin(), plates.end(), [&](const common::DeckPlateSpec& p) {
            return p.RowNumber != 0 && PlateFits(p, mm);
        });
        if (!fits) {
            message = QStringLiteral("このスパンに設置できる覆工板は有りません。");
            return 57;
        }
        sum += mm;
    }
    // The total belongs to no single spacing, so a mismatch is shown at the last one.
    row = spacings;
    // Vertical girders (1) are spaced along the horizontal size, horizontal ones along the
    // vertical size. Three spacings of 2.0 m sum to 6000 and need a size of 6.0 m.
    const bool alongH = s.FkSG_Hoko == 1;
    const double size = alongH ? s.FkSizeH : s.FkSizeV;
    if (sum != Mm(size)) {
        message = QStringLiteral("主桁間隔のトータル（") + platform::Format(sum / 1000.0, QStringLiteral("0.000")) +
                  QStringLiteral("m）が|覆工") + (alongH ? QStringLiteral("横") : QStringLiteral("縦")) +
                  QStringLiteral("方向サイズと違っています｡ ");
        return 57;
    }
    row = 0;
    col = 0;
    return 0;
}

// Must follow CheckGirderSpacings, which makes sure that the spacings are numeric and positive
// before Value() is read here.
int CheckDeckPlates(const CheckContext& c, QString& message, int& row, int& col)
{
    const ShaftDrawingData& s = c.record;
    const common::DeckPlateTable& plates = c.catalogue.deckPlates;
    int placed = 0;
    for (int n = 1; n <= Count(s.FkKetaCount, kMaxGirderSpacings); ++n) {
        for (int j = 1; j <= kDeckPositions; ++j) {
            const int code = s.FkBanShu[n][j];
            if (code == 0) {
                break;
            }
            // Codes from 100 up are plates not placed: 103 is kind 3, left out of the count but
            // still checked for kind and fit, while 3 is the same plate placed.
            if (code < 100) {
                ++placed;
            }
            const int kind = code % 100;
            const QString head =
                QStringLiteral("第 ") + QString::number(n) + QStringLiteral(" 主桁間、") + QString::number(j);
            row = n;
            col = j;
            if (!PlateExists(plates, kind)) {
                message = head + QStringLiteral(" 番目の覆工板は|タイプが不正です。");
                return 58;
            }
            if (!PlateFits(plates(kind), Mm(s.FkKetaSpan[n].Value()))) {
                message = head + QStringLiteral(" 番目の覆工板は|この位置には配置できません。");
                return 58;
            }
        }
    }
    // A deck whose plates are all marked as not placed, or that has none, fails here and is shown
    // at the first cell.
    if (placed == 0) {
        row = 1;
        col = 1;
        message = QStringLiteral("設置される覆工板が有りません。");
        return 58;
    }
    row = 0;
    col = 0;
    return 0;
}

}  // namespace

// checkEmpty is handed to the range check of each size; the choices are tested regardless of it.
// The number returned for a size is also its row in the range table.
int CheckInitialData(const CheckContext& c, QString& message, bool checkEmpty)
{
    const ShaftDrawingData& s = c.record;
    message.clear();
    // size() counts UTF-16 units, so a character outside the basic plane uses up two of the
    // permitted length.
    if (s.TITL.size() > kTitleLength) {
        message = QStringLiteral("工事件名は%1文字以内で入力して下さい。").arg(kTitleLength);
        return 1;
    }
    // Tests the record's own Type, so 0 fails here even though PublishedValues::Of reads it as the
    // shaft.
    if (!OneOf(s.Type, {1, 2})) {
        message = QStringLiteral("形状が選択されていません。");
        return 2;
    }
    if (!OneOf(s.Yaita, {1, 2})) {
        message = QStringLiteral("矢板種別が選択されていません。");
        return 3;
    }
    // Listed in the order in which faults are reported; the first size out of range ends the
    // check.
    const std::pair<int, double> sizes[] = {{kRowKussakuHaba, s.Haba},
                                            {kRowKussakuCho, s.Naga},
                                            {kRowDepth, s.Dpth},
                                            {kRowKisoCon, s.KsCnT},
                                            {kRowKisoIshi, s.KsIsT}};
    for (const auto& [item, value] : sizes) {
        if (IsOutOfRange(c.ranges, s, item, value, checkEmpty)) {
            message = kRangeMessage;
            return item;
        }
    }
    // Asked for even when the stone thickness is 0.
    if (!OneOf(s.KsIsKd, {1, 2})) {
        message = QStringLiteral("基礎石種別が選択されていません。");
        return 9;
    }
    if (IsOutOfRange(c.ranges, s, kRowTopSpace, s.TpSpc, checkEmpty)) {
        message = kRangeMessage;
        return kRowTopSpace;
    }
    // The mark for a level not given must skip the range check, or it would be judged as a height
    // of -999 m.
    if (s.GLHig != kNoGroundLevel && IsOutOfRange(c.ranges, s, kRowGLHeight, s.GLHig, checkEmpty)) {
        message = kRangeMessage;
        return kRowGLHeight;
    }
    return 0;
}

// The continuous type has one strut spacing; otherwise there is a list of spans for each
// direction. Row and col stay 0 for the spacing, which is a single field.
int CheckPlanStrutData(const CheckContext& c, QString& message, int& row, int& col)
{
    const ShaftDrawingData& s = c.record;
    message.clear();
    row = 0;
    col = 0;
    if (c.values.ShapeType == kShapeContinuous) {
        // A negative spacing gets the message that states the condition instead of the general
        // range message.
        if (s.KiriSpn < 0) {
            message = kOutOfRangeHead + QStringLiteral(" Ｌ ＞ 0 ");
            return kRowKiriSpn;
        }
        // 0 draws no struts; any other spacing keeps to its range.
        if (s.KiriSpn != 0 && IsOutOfRange(c.ranges, s, kRowKiriSpn, s.KiriSpn, true)) {
            message = kRangeMessage;
            return kRowKiriSpn;
        }
        return 0;
    }
    // Vertical struts are spaced along the length of the shaft and horizontal ones across its
    // width, so each list is summed against that side.
    if (const int item = CheckStrutRow(s.TateSpan, s.TateKiriCount, c.values.ShaftLength, QStringLiteral("掘削長"), 12,
                                       message, row, col)) {
        return item;
    }
    if (const int item = CheckStrutRow(s.YokoSpan, s.YokoKiriCount, c.values.ShaftWidth, QStringLiteral("掘削幅"), 13,
                                       message, row, col)) {
        return item;
    }
    // CheckStrutRow leaves row at the last span it looked at; col needs no reset, since it is set
    // on a fault only.
    row = 0;
    return 0;
}

int CheckSectionLevels(const CheckContext& c, QString& message, int& row, int& col)
{
    const ShaftDrawingData& s = c.record;
    message.clear();
    row = 0;
    col = 0;
    // Starting from 0 puts the first level under the same rule as the rest: 0.0004 m passes the
    // test for a positive value but rounds to 0 mm and fails against previous.
    double previous = 0;
    for (int i = 1; i <= Count(s.DanCount, kMaxStages); ++i) {
        row = i;
        col = 1;
        const BlankOrValue& v = s.DanDepth[i];
        if (Blank(v)) {
            message = kNoNumber;
            return 15;
        }
        const double position = v.Value();
        if (position <= 0) {
            message = kOutOfRangeHead + QStringLiteral(" V ＞ 0 ");
            return 15;
        }
        // With a depth of 5.0 m and a top space of 0.5 m, a level may be at most 4.5 m. Adding in
        // whole millimetres keeps the limit itself valid.
        if (Mm(position) + Mm(c.values.ShaftTopSpace) > Mm(c.values.ShaftDepth)) {
            message = QStringLiteral("掘削深さを超えています。| Hm≦ ") +
                      platform::Format(c.values.ShaftDepth - c.values.ShaftTopSpace, QStringLiteral("0.000"));
            return 15;
        }
        // Levels must grow by at least 1 mm after rounding: 1.5 followed by 1.5004 is 1500 twice
        // and fails.
        if (Mm(position) <= Mm(previous)) {
            message = QStringLiteral("位置が不正です。Ｈ＞ ") + platform::Format(previous, QStringLiteral("0.000"));
            return 15;
        }
        previous = position;
    }
    row = 0;
    col = 0;
    return 0;
}

// Has no row or column to report, as each size has an item number of its own.
int CheckCornerStrutData(const CheckContext& c, QString& message, bool checkEmpty)
{
    const ShaftDrawingData& s = c.record;
    message.clear();
    const auto groups = GetBeamGroupsPresent(s, c.values, false);
    if (!OneOf(s.KjnPt, {1, 2})) {
        message = QStringLiteral("火打ちの寸法基準位置が選択されていません。");
        return 16;
    }
    for (int kind = 1; kind <= 3; ++kind) {
        // Sizes of a kind that is absent or switched off are not checked, so old values there do
        // not block the record.
        if (!groups[kind] || !s.Hiuchi[kind].Umu) {
            continue;
        }
        // The vertical size has the range row right after the horizontal one, hence rowH + 1
        // below.
        const int rowH = HiuchiSizeRow(kind);
        if (IsOutOfRange(c.ranges, s, rowH, s.Hiuchi[kind].Szh, checkEmpty)) {
            message = kRangeMessage;
            return rowH;
        }
        if (IsOutOfRange(c.ranges, s, rowH + 1, s.Hiuchi[kind].SzV, checkEmpty)) {
            message = kRangeMessage;
            return rowH + 1;
        }
    }
    return 0;
}

// The wall is checked first, then the stages from 1 up, each across the grid columns. Wall faults
// carry their own item numbers; stage faults all return 36 and are told apart by row and col.
int CheckMemberData(const CheckContext& c, QString& message, int& row, int& col)
{
    const ShaftDrawingData& s = c.record;
    message.clear();
    row = 0;
    col = 0;
    // A wall type other than these two passes without a wall check; CheckInitialData is what
    // rejects such a code in the record.
    if (c.values.WallType == kWallSheetPile) {
        if (const int item = CheckSheetPileWall(c, message, row)) {
            return item;
        }
    } else if (c.values.WallType == kWallSoldierPile) {
        if (const int item = CheckSoldierPileWall(c, message)) {
            return item;
        }
    }
    const bool continuous = c.values.ShapeType == kShapeContinuous;
    const auto placed = GetBeamGroupsPresent(s, c.values, true);
    for (int stage = 1; stage <= Count(s.DanCount, kMaxStages); ++stage) {
        for (const StageGroup& g : kStageGroups) {
            const MemberSpec& m = (s.*g.members)[stage];
            // Walings are needed at each stage. Corner struts look up their kind as col - 4, so
            // column 6 asks placed[2]; the test for col >= 5 has to come before that lookup to
            // keep the index at 1 or more.
            const bool present = g.col == 2 || (g.col == 3 && StrutDrawn(s, continuous, m)) ||
                                 (g.col == 4 && s.YokoKiriCount > 0) || (g.col >= 5 && placed[g.col - 4]);
            if (!present) {
                continue;
            }
            const QString name = QString::fromUtf8(continuous ? g.continuousName : g.name);
            row = stage;
            col = g.col;
            // Tested first, since an unlisted member has H = -1 and would otherwise be reported as
            // missing by the next test.
            if (m.H == kUnlistedMember || !MemberKindValid(m)) {
                message = name + QStringLiteral("の入力項目は選択リストに|有りません。");
                return 36;
            }
            // Also stops a member marked as not used (-999): one that is present at this stage
            // must have a section.
            if (m.H <= 0 || m.B <= 0 || m.Tw <= 0 || m.Tf <= 0 || m.Count <= 0) {
                message = name + QStringLiteral("部材が入力されていません。");
                return 36;
            }
        }
    }
    row = 0;
    col = 0;
    return 0;
}

// Goes from the size and position of the deck through its members and foundation to spacings and
// plates, and last compares the deck with the shaft. That comparison relies on the girder
// direction and foundation kind having been checked above.
int CheckDeckData(const CheckContext& c, QString& message, int& row, int& col, bool checkEmpty)
{
    const ShaftDrawingData& s = c.record;
    const PublishedValues& v = c.values;
    message.clear();
    row = 0;
    col = 0;
    // Values left in the deck fields are ignored when no deck is used and in the continuous type.
    if (!s.FkUmu || v.ShapeType == kShapeContinuous) {
        return 0;
    }
    // Returns the item or 0, so that a call can stand in an if that passes the item on.
    auto range = [&](int item, double value) {
        if (IsOutOfRange(c.ranges, s, item, value, checkEmpty)) {
            message = kRangeMessage;
            return item;
        }
        return 0;
    };
    auto fail = [&](int item, const char* text) {
        message = QString::fromUtf8(text);
        return item;
    };
    if (!OneOf(s.FkKUType, {1, 2})) {
        return fail(38, "桁受けタイプが選択されていません。");
    }
    if (const int item = range(kRowFukkoSizeH, s.FkSizeH)) {
        return item;
    }
    if (const int item = range(kRowFukkoSizeV, s.FkSizeV)) {
        return item;
    }
    if (!OneOf(s.FkSG_Hoko, {1, 2})) {
        return fail(41, "主桁方向が選択されていません。");
    }
    // A centred deck does not use its shifts here, so values left in them are not checked.
    if (!s.FkCenter) {
        const char* offShaft = "覆工が立坑にかかりません。|位置を修正して下さい。";
        // Shift H is held against the shaft length and shift V against its width. With a length of
        // 6 m and a deck size of 8 m, shifts from -6 to 8 pass. This comes before the range check,
        // so the more specific message wins.
        if (s.FkShiftH < -v.ShaftLength || s.FkSizeH - s.FkShiftH < 0) {
            return fail(kRowFukkoShiftH, offShaft);
        }
        if (const int item = range(kRowFukkoShiftH, s.FkShiftH)) {
            return item;
        }
        if (s.FkShiftV < -v.ShaftWidth || s.FkSizeV - s.FkShiftV < 0) {
            return fail(kRowFukkoShiftV, offShaft);
        }
        if (const int item = range(kRowFukkoShiftV, s.FkShiftV)) {
            return item;
        }
    }
    if (!MemberGiven(s.FkSG)) {
        return fail(45, "主桁部材が選択されていません。");
    }
    // The form decides which support member is looked at; the other one may hold anything. "Not
    // used" (-999) is a valid choice, so only a member that is neither that nor complete fails.
    const bool channelForm = s.FkKUType == 1;
    if (channelForm ? (s.FkKUC.H != kNoMember && !ChannelGiven(s.FkKUC))
                    : (s.FkKUH.H != kNoMember && !MemberGiven(s.FkKUH))) {
        return fail(46, "桁受部材が選択されていません。");
    }
    if (channelForm) {
        if (s.FkTUK.H != kNoMember && !MemberGiven(s.FkTUK)) {
            return fail(47, "端部受桁部材が選択されていません。");
        }
        // The parts below go with the channel support, so they are skipped when it is marked as
        // not used.
        if (s.FkKUC.H != kNoMember) {
            if (s.FkTTZ.H != kNoMember && !ChannelGiven(s.FkTTZ)) {
                return fail(48, "天端継材が選択されていません。");
            }
            auto angleGiven = [](const AngleSpec& a) { return a.H >= 1 && a.B >= 1 && a.T >= 0; };
            if (s.FkAG1.H != kNoMember && !angleGiven(s.FkAG1)) {
                return fail(49, "アングル１の部材が選択されていません。");
            }
            // The second angle is checked only when FkTTZ is used as well.
            if (s.FkTTZ.H != kNoMember && s.FkAG2.H != kNoMember && !angleGiven(s.FkAG2)) {
                return fail(50, "アングル２の部材が選択されていません。");
            }
            if (!OneOf(s.FkKUNaga, {1, 2})) {
                return fail(51, "桁受けの長さが選択されていません。");
            }
        }
    }
    if (!OneOf(s.FkKsKind, {1, 2, 3})) {
        return fail(52, "基礎種別が選択されていません。");
    }
    // Kind 2 cannot go with a support marked as not used: the H-section form needs FkKUH, the
    // channel form FkTUK. Row 1 is set for this conflict, while an invalid kind returns the same
    // item 52 with row 0.
    if (s.FkKsKind == 2) {
        QString name;
        if (!channelForm && s.FkKUH.H == kNoMember) {
            name = QStringLiteral("桁受");
        } else if (channelForm && s.FkTUK.H == kNoMember) {
            name = QStringLiteral("端部受桁");
        }
        if (!name.isEmpty()) {
            row = 1;
            message = name + QStringLiteral(
                                 "で［使用しない］が選択されて|基礎種別が［桁下］が選択されています。|"
                                 "[なし］か［全面］にして下さい。");
            return 52;
        }
        if (const int item = range(kRowFkKisoW, s.FkKsW)) {
            return item;
        }
    }
    // The drawing also places the deck's dimensions by a width left from an earlier 桁下.
    if (s.FkKsKind != 2 && s.FkKsW != 0) {
        if (const int item = range(kRowFkKisoW, s.FkKsW)) {
            return item;
        }
    }
    // Kind 1 is no foundation, so thicknesses left there are not checked.
    if (s.FkKsKind != 1) {
        if (const int item = range(kRowFkKisoCon, s.FkKsCnT)) {
            return item;
        }
        if (const int item = range(kRowFkKisoIshi, s.FkKsIsT)) {
            return item;
        }
    }
    if (!OneOf(s.FkKsIsKd, {1, 2})) {
        return fail(56, "基礎石種別が選択されていません。");
    }
    if (const int item = CheckGirderSpacings(c, message, row, col)) {
        return item;
    }
    if (const int item = CheckDeckPlates(c, message, row, col)) {
        return item;
    }
    const QString tooSmall = QStringLiteral("縦方向覆工サイズが小さすぎます。|立坑より大きくして下さい。");
    // Without a foundation the deck has to be longer than the shaft in the direction of the
    // girders. For a width of 4.0 m and vertical girders, a deck of 4.000 m fails and 4.001 m
    // passes.
    if (s.FkKsKind == 1) {
        if (s.FkSG_Hoko == 1 && Mm(s.FkSizeV) <= Mm(v.ShaftWidth)) {
            message = tooSmall + QStringLiteral("| Ｌ> ") + platform::Format(v.ShaftWidth, QStringLiteral(".000"));
            return kRowFukkoSizeV;
        }
        if (s.FkSG_Hoko == 2 && Mm(s.FkSizeH) <= Mm(v.ShaftLength)) {
            message = tooSmall + QStringLiteral("| Ｌ＞ ") + platform::Format(v.ShaftLength, QStringLiteral(".000"));
            return kRowFukkoSizeH;
        }
    } else if (s.FkKsCnT <= 0 && s.FkKsIsT <= 0) {
        // With a foundation, one of the two layers may be 0 but not both.
        return fail(kRowFkKisoCon, "基礎なしとするか､基礎コンと基礎石|どちらかを入力して下さい。");
    }
    return 0;
}

// The chain of || stops at the first area with a nonzero item. CheckInitialData and
// CheckCornerStrutData do not set row and col; for the corner struts they are 0 because
// CheckSectionLevels cleared them, so a check that moves in the order must still clear them on
// success.
CheckFailure CheckProjectRecord(const CheckContext& c)
{
    CheckFailure f;
    auto done = [&](CheckArea area, int item) {
        f.area = area;
        f.item = item;
        return item != 0;
    };
    if (done(CheckArea::InitialData, CheckInitialData(c, f.message, true)) ||
        done(CheckArea::PlanStruts, CheckPlanStrutData(c, f.message, f.row, f.col)) ||
        done(CheckArea::SectionLevels, CheckSectionLevels(c, f.message, f.row, f.col)) ||
        done(CheckArea::CornerStruts, CheckCornerStrutData(c, f.message, true)) ||
        done(CheckArea::Members, CheckMemberData(c, f.message, f.row, f.col)) ||
        done(CheckArea::Deck, CheckDeckData(c, f.message, f.row, f.col, true))) {
        return f;
    }
    // done has recorded the last area even though it passed, so the result is put back to its
    // initial state.
    f = CheckFailure{};
    return f;
}

CheckFailure CheckBeforeDrawing(const CheckContext& c, const OptionSettings& options)
{
    CheckFailure f = CheckProjectRecord(c);
    // Options are checked only for a record that passed, so faults of the record are reported
    // first. Item 0 means success, whatever the area says.
    if (f.item == 0) {
        f.item = CheckOptionSettings(options, f.message, true);
        f.area = f.item != 0 ? CheckArea::Options : CheckArea::InitialData;
    }
    return f;
}

// Gives a text to show and is not part of CheckProjectRecord, so a poor fit does not fail the
// record. An empty string means that there is nothing to report, as for other shapes and walls.
QString SheetPileFitWarning(const CheckContext& c)
{
    const PublishedValues& v = c.values;
    if (v.ShapeType != kShapeShaft || v.WallType != kWallSheetPile) {
        return {};
    }
    const SheetPileFit fit = CheckSheetPileFit(c.record, v, c.catalogue.sheetPiles);
    // Only results 1 and 2 have a text: for 1 the remedy is the fitted shaft size, for 2 another
    // combination of end piles.
    if (fit.result != 1 && fit.result != 2) {
        return {};
    }
    const auto size = [](double width, double length) {
        return platform::Format(width, QStringLiteral("0.000")) + QStringLiteral("×") +
               platform::Format(length, QStringLiteral("0.000"));
    };
    // Sides of whole piles whose corners do not close keep their count in the member table.
    const bool whole = fit.wholeSides;
    const QString aim = whole ? QStringLiteral("合わせる") : QStringLiteral("割り切る");
    const QString remedy = fit.result == 1
                               ? aim + QStringLiteral("ためには立坑寸法を ") + size(fit.fittedWidth, fit.fittedLength) +
                                     QStringLiteral(" としなければなりません。")
                               : aim + QStringLiteral("ためには端部矢板の組合せを変更しなければなりません。");
    const QString fault = whole ? QStringLiteral(" は矢板幅の整数倍ですが、コーナーで矢板の向きが合いません。|")
                                : QStringLiteral(" は矢板幅の整数倍ではありません。|");
    const QString count = whole ? QStringLiteral("|部材表のＵ型矢板の本数は現在の立坑寸法で数えます。")
                                : QStringLiteral("|部材表のＵ型矢板の本数は空欄になります。");
    return QStringLiteral("立坑寸法 ") + size(v.ShaftWidth, v.ShaftLength) + fault + remedy + count;
}

// The switch has no default, so a compiler that warns about unhandled enum values can point to an
// area added later; until it gets a case, such an area yields an empty name.
QString CheckAreaForm(CheckArea area)
{
    switch (area) {
    case CheckArea::InitialData: return QStringLiteral("frmInpShoki");
    case CheckArea::PlanStruts: return QStringLiteral("frmInpHeimenHari");
    case CheckArea::SectionLevels: return QStringLiteral("frmInpDanmenHari");
    case CheckArea::CornerStruts: return QStringLiteral("frmInpHiuchi");
    case CheckArea::Members: return QStringLiteral("frmInpBuzai");
    case CheckArea::Deck: return QStringLiteral("frmInpFukko");
    case CheckArea::Options: return QStringLiteral("frmOptions");
    }
    return {};
}

}  // namespace pelmarin
