/*
 * Turns the stored input tables and the member database into one CalcInput. ReadCalcInput runs the
 * readers in a fixed order; each writes into the same object and may use what earlier ones left
 * there. The method, wall kind and standard read first steer later branches, and the soil reader
 * needs both the water level and the wall's Eo. Many fields that the chosen method or kind does
 * not use keep their defaults even when the tables hold values for them. Missing required values,
 * a cancelled question and unusable member choices leave by exception, so a caller gets a complete
 * input or none.
 */
#include "dovrane/calc/calc_readers.h"

#include "dovrane/calc/calc_run.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/data/member_catalogue.h"
#include "platform/db/database.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>

namespace dovrane {
namespace {

// For columns the run cannot do without: a null raises the invalid-null error instead of passing
// on a zero that would look like an entered value.
template <typename T>
T Need(const std::optional<T>& value)
{
    if (!value) {
        platform::RaiseVbError(platform::kErrInvalidNull);
    }
    return *value;
}

// For optional columns: null becomes the type's zero or false and cannot be told from a stored
// zero afterwards.
template <typename T>
T Nz(const std::optional<T>& value)
{
    return value.value_or(T{});
}

// Null and any number other than 1 and 2 read as 1, so a stored 0 or 3 selects the first choice
// instead of stopping the run.
std::int16_t Clamp12(const OptWhole& value)
{
    return value && (*value == 1 || *value == 2) ? *value : std::int16_t{1};
}

// Ends the run with the given text as the error message. Since it never returns, code after a call
// may rely on the tested condition.
[[noreturn]] void Refuse(const QString& text)
{
    throw platform::VbError(kErrCalcStopped, text);
}

void ReadInitial(const InitialData& d, CalcInput& in)
{
    QString title = d.Title;
    while (title.endsWith(QLatin1Char(' '))) {
        title.chop(1);
    }
    in.ReportTitle = title;
    // Later readers branch on these three values, so a null in any of them stops the run here.
    in.CalcMethod = Need(d.Type);
    in.WallKind = Need(d.kind);
    in.DesignStandard = Need(d.KIJUN);
}

void ReadStructure(const StructureData& d, const OptionSettings& options, const CalcQuestion& ask, CalcInput& in)
{
    StructureConditions& s = in.Structure;
    s.Depth = Need(d.Depth);
    // Null and negative values both become the sentinel; a stored 0 is kept as a real minimum.
    s.MinNeire = d.MinNeire && *d.MinNeire >= 0 ? *d.MinNeire : kNoUserMinimum;
    // The question comes up only when a minimum is stored, NirInp is off and the computed standard
    // differs from it. At this point the input holds just the initial data, the depth and this
    // minimum, so GetSaishouNeire must not depend on anything read later. Yes drops the stored
    // value, No keeps it, and Cancel leaves by exception.
    if (s.MinNeire != kNoUserMinimum && !options.NirInp && GetSaishouNeire(in, s.Depth, kNoUserMinimum) != s.MinNeire) {
        const QString v = platform::Format(s.MinNeire, QStringLiteral("0.000"));
        const QuestionAnswer answer = ask(
            QStringLiteral("このデータは以前最小根入れ長が ") + v + QStringLiteral("m に指定されていました。") +
            QStringLiteral("||現在のオプションの設定に従い標準最小根入れ長で計算してよろしいですか。") +
            QStringLiteral("||（[いいえ]のとき最小根入れ長を指定値 ") + v + QStringLiteral("mとして計算します。）"));
        if (answer == QuestionAnswer::Cancel) {
            platform::RaiseVbError(platform::kErrUserCancel);
        }
        if (answer == QuestionAnswer::Yes) {
            s.MinNeire = kNoUserMinimum;
        }
    }
    s.SuiiFlag = Nz(d.SuiiFlag);
    // The level is required only when the flag is set; otherwise 999 takes its place and a null is
    // accepted.
    s.SuiiH = s.SuiiFlag ? Need(d.SuiiH) : kNoWaterLevel;
    // Strict comparison: with Depth 8 a level of 8 gives false and 7.9 gives true.
    s.WaterAboveBottom = s.SuiiFlag && s.SuiiH < s.Depth;
    // An SI factor of 0 (no old units) never zeroes a unit weight: the calculation factor is 10 then.
    s.WaterPressureGamma = 1.0 * CalculationSiFactor(options);
    s.SuiGamma1 = Nz(d.SuiGamma1);

    SurchargeInput& q = in.Surcharge;
    // Stored choices start at 1, so 1 becomes 0 (none) and 4 becomes 3 (fill strip). A null
    // becomes -1, which reaches the default branch and loads nothing.
    q.SurchargeKind = static_cast<std::int16_t>(Nz(d.JousaiType) - 1);
    switch (q.SurchargeKind) {
    case 1: q.JousaiW = Nz(d.JousaiW); break;
    case 2:
        q.SurchargeLoad = Nz(d.JousaiT);
        q.SurchargeDist = {Nz(d.SecchiA), Nz(d.SecchiB), 0, 0};
        break;
    case 3:
        q.SurchargeLoad = Nz(d.FukaW);
        q.SurchargeDist = {Nz(d.FukaL1), Nz(d.FukaL2), Nz(d.FukaL3), Nz(d.FukaL4)};
        break;
    default: break;
    }
}

void ReadWall(const WallSpecData& d, platform::Database& members, const OptionSettings& options, CalcInput& in)
{
    const int standard = in.DesignStandard;
    const bool braced = in.CalcMethod == kMethodBraced;
    // These standards take Nchi and DrJbn in the braced method only. Standard 1 fills the same
    // GroundClass from GsJbn for both methods; in the remaining cases it stays 0.
    const bool apparent = braced && (standard == 2 || standard == 3 || standard == 5 || standard == 6);
    ApparentPressureInput& a = in.Apparent;
    if (apparent) {
        a.Nchi = static_cast<std::int16_t>(platform::CInt(Nz(d.Nchi)));
        a.GroundClass = Nz(d.DrJbn);
    } else if (standard == 1) {
        a.GroundClass = Nz(d.GsJbn);
    }
    if (standard == 4) {
        a.DbK0 = Nz(d.DbK0);
        a.DbK1 = Nz(d.DbK1);
        a.DbK2 = Nz(d.DbK2);
        const double si = CalculationSiFactor(options);
        // Scaled by the same factor as the water's unit weight: a factor of 10 gives 17, 16 and
        // 16.
        a.DbGamma = {1.7 * si, 1.6 * si, 1.6 * si};
        a.WaterSeparate = Nz(d.DbSui) == 2;
        a.DbDoatsu = Nz(d.DbDoatsu);
    }

    WallInput& w = in.Wall;
    const bool sheet = in.WallKind == kWallSheetPile;
    if (sheet) {
        w.rz = Nz(d.rz);
        w.Ri = Nz(d.Ri);
        w.SgmU = Nz(d.SgmU);
        w.TauU = Nz(d.TauU);
        w.SgmS = Nz(d.SgmS);
        w.TauS = Nz(d.TauS);
    }
    // Each method has its own stored limit, so switching the method also switches the column read
    // here.
    w.AllowableDisp = braced ? Nz(d.Heni0) : Nz(d.Heni1);
    w.ChikHeni = braced && Nz(d.ChikHeni);
    w.KhKind = Nz(d.KhKind);
    if (w.KhKind == 1) {
        w.Kh = Nz(d.Kh);
    } else if (w.KhKind == 2) {
        w.Eo = Nz(d.Eo);
        w.BB = Nz(d.BB);
        w.Alpha = Nz(d.Alpha);
    }

    if (in.WallKind == kWallSoldierPile) {
        SoldierPileInput& p = in.SoldierPile;
        p.KuiPich = Nz(d.KuiPich);
        p.ShdKHb = Nz(d.ShdKHb);
        p.JudKHb = Nz(d.JudKHb);
        p.SokTeiko = Nz(d.SokTeiko);
        p.YkyitSgm = Nz(d.YkyitSgm);
        p.YkyitTau = Nz(d.YkyitTau);
    } else if (in.WallKind == kWallSmw) {
        SmwInput& s = in.Smw;
        s.SMWSakkouKei = Nz(d.SMWSakkouKei);
        s.SMWWari = Nz(d.SMWWari);
        s.SMWJiban = Nz(d.SMWJiban);
        s.SMWSounyu = Nz(d.SMWSounyu);
        s.SoilSgm = Nz(d.SoilSgm);
        s.SoilTau = Nz(d.SoilTau);
        // The call also sets HoleSpan through its last argument. Diameter and placement must be
        // read before it, because the lookup uses both.
        s.CoreSpacing = GetSmwCoreSpacing(members, s.SMWSakkouKei, s.SMWWari, s.HoleSpan);
        in.InsertableCores = LoadInsertableCores(members, s.SMWSakkouKei, s.SMWJiban, s.SMWSounyu);
    }
}

void ReadStability(const StabilityData& d, CalcInput& in)
{
    // Soldier pile walls keep both method numbers at 0 and every safety factor at 0, whatever the
    // table holds.
    if (in.WallKind == kWallSoldierPile) {
        return;
    }
    HeavingInput& h = in.Heaving;
    // Shifted from a stored choice starting at 1; a null gives -1, which matches none of the
    // branches below.
    h.HeavMethod = static_cast<std::int16_t>(Nz(d.HEAV) - 1);
    h.HvFs = Nz(d.HvFs);
    if (h.HeavMethod == 2) {
        h.HvA = Nz(d.HvA);
        h.HvB = Nz(d.HvB);
    }
    if (h.HeavMethod == 1) {
        h.HvAntiF = Nz(d.HvAntiF);
        // Nested on purpose of the data: HvNenCKd counts only with HvAntiF on, and HvNenC only
        // when that kind is 2. Otherwise they stay 0, even if the table still holds old entries.
        if (h.HvAntiF) {
            h.HvNenCKd = Nz(d.HvNenCKd);
            if (h.HvNenCKd == 2) {
                h.HvNenC = Nz(d.HvNenC);
            }
        }
    }
    BoilingInput& b = in.Boiling;
    b.BoilMethod = static_cast<std::int16_t>(Nz(d.BoilID) - 1);
    b.BiFs = Nz(d.BiFs);
    if (b.BoilMethod == 1 || b.BoilMethod == 2) {
        b.BiGw = Nz(d.BiGw);
    }
    if (b.BoilMethod == 3) {
        b.BiH1 = Nz(d.BiH1);
        b.BiG1 = Nz(d.BiG1);
        b.BiG2 = Nz(d.BiG2);
        b.BiK1 = Nz(d.BiK1);
        b.BiK2 = Nz(d.BiK2);
    }
    if (b.BoilMethod == 1) {
        b.BiBreadth = Nz(d.BiBreadth);
        b.BiLength = Nz(d.BiLength);
        // Standard 2 turns this on regardless of the stored flag; the other standards follow the
        // flag.
        b.KijoOn = in.DesignStandard == 2 || Nz(d.KijoOn);
    }
}

void ReadSupport(const SupportData& d, CalcInput& in)
{
    const std::array<bool, 2> wale{Nz(d.Hrcase1), Nz(d.Hrcase2)};
    if (wale[0]) {
        in.WaleCases[0] = {Nz(d.HrNF1), Nz(d.HrW1), Nz(d.HrL1)};
    }
    if (wale[1]) {
        in.WaleCases[1] = {Nz(d.HrNF2), Nz(d.HrW2), Nz(d.HrL2)};
    }
    // Gives the highest case in use. With only the second case on, the count is 2 and the first
    // entry keeps its zeros, so a loop over the count also meets the unused case.
    in.WaleCaseCount = wale[1] ? 2 : (wale[0] ? 1 : 0);
    const std::array<bool, 2> strut{Nz(d.Krcase1), Nz(d.Krcase2)};
    if (strut[0]) {
        in.StrutCases[0] = {1, Nz(d.KrLi1), Nz(d.KrLo1), Nz(d.KrW1)};
    }
    if (strut[1]) {
        in.StrutCases[1] = {1, Nz(d.KrLi2), Nz(d.KrLo2), Nz(d.KrW2)};
    }
    // Counted like the wale cases; here the entry's Used field tells whether the case is on.
    in.StrutCaseCount = strut[1] ? 2 : (strut[0] ? 1 : 0);
    if (Nz(d.Hiuchi)) {
        in.CornerBrace = {true, Nz(d.HiW), Nz(d.HiL), Nz(d.HiA)};
    }
}

// Builds the layers in three passes: copy the rows while summing depths, split the layer that the
// water level crosses, then set the effective unit weights. The last pass relies on the split,
// since it judges a whole layer by its bottom depth alone.
void ReadSoil(const QList<SoilLayerRow>& rows, CalcInput& in)
{
    const int standard = in.DesignStandard;
    const StructureConditions& sc = in.Structure;
    std::vector<SoilLayer>& layers = in.SoilLayers;
    double bottom = 0;
    for (const SoilLayerRow& row : rows) {
        SoilLayer l;
        l.Thickness = Need(row.Thickness);
        l.SGamma = Need(row.SGamma);
        l.SAdhesive = Nz(row.SAdhesive);
        l.SfrictAng = Nz(row.SfrictAng);
        l.JGamma = Need(row.JGamma);
        l.JAdhesive = Nz(row.JAdhesive);
        l.JfrictAng = Nz(row.JfrictAng);
        bottom += l.Thickness;
        l.BottomDepth = bottom;
        l.SKindNumb = row.SKindNumb.value_or(1);
        l.SNValue = Nz(row.SNValue);
        l.JKindNumb = row.JKindNumb.value_or(1);
        l.JNValue = Nz(row.JNValue);
        // A layer without its own value takes the wall's Eo, so ReadWall has to run first. That Eo
        // is 0 unless KhKind is 2.
        l.JEo = row.JEo.value_or(in.Wall.Eo);
        // Standard 4 keeps soil kinds and N values. Standard 2 keeps the kinds but clears the N
        // values for self-standing walls other than soldier piles. The remaining standards clear
        // all four fields, defaults of 1 included.
        if (standard == 2) {
            if (in.CalcMethod == kMethodSelfStanding && in.WallKind != kWallSoldierPile) {
                l.SNValue = l.JNValue = 0;
            }
        } else if (standard != 4) {
            l.SKindNumb = l.JKindNumb = l.SNValue = l.JNValue = 0;
        }
        layers.push_back(l);
    }
    if (sc.SuiiFlag) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // Skips layers ending above the water level. The 0.0001 m tolerance treats a boundary
            // that matches the level apart from rounding as equal, so no sliver layer is made.
            if (layers[i].BottomDepth - sc.SuiiH <= -0.0001) {
                continue;
            }
            if (std::fabs(layers[i].BottomDepth - sc.SuiiH) > 0.0001) {
                // The copy keeps the soil values and becomes the part above the water. With
                // bottoms at 3 and 8 and water at 5, the second layer turns into one of 2 m ending
                // at 5 and one of 3 m ending at 8.
                SoilLayer upper = layers[i];
                upper.BottomDepth = sc.SuiiH;
                upper.Thickness = i == 0 ? sc.SuiiH : sc.SuiiH - layers[i - 1].BottomDepth;
                layers[i].Thickness = layers[i].BottomDepth - sc.SuiiH;
                layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(i), upper);
            }
            // One level can cross only one layer, and stopping here also keeps the loop from
            // visiting the lower part just shifted by the insertion.
            break;
        }
    }
    for (SoilLayer& l : layers) {
        l.SGammaEff = l.SGamma;
        l.JGammaEff = l.JGamma;
        // After the split such a layer lies wholly below the water. Without a water level the 999
        // m sentinel keeps ordinary layers out.
        if (l.BottomDepth - sc.SuiiH > 0.0001) {
            // Under standard 4, kind 2 keeps its full unit weight. Both sides are tested
            // separately, so one layer can be reduced on one side only.
            if (!(standard == 4 && l.SKindNumb == 2)) {
                l.SGammaEff = l.SGamma - sc.SuiGamma1;
            }
            if (!(standard == 4 && l.JKindNumb == 2)) {
                l.JGammaEff = l.JGamma - sc.SuiGamma1;
            }
        }
    }
}

// The candidates of one member group: by kinds or by the listed IDs, bound as parameters. A listed ID of
// the other family (a sheet pile's in an H-section group, say) names no member of the table: it is left out
// rather than read as the row of the same number.
QList<platform::DbRecord> QueryCandidates(platform::Database& members, const QString& table, int idBase,
                                          const QString& kindColumn, const QStringList& letters,
                                          const MemberGroup& group, const std::array<std::int16_t, 3>& kinds,
                                          const QString& order, const QString& what)
{
    QVariantList values;
    QString column;
    // Uses the same clamping as ChoiceOf, so the query and the stored SelType follow the same
    // mode.
    if (Clamp12(group.SelType) == 1) {
        column = kindColumn;
        for (int k = 0; k < 3; ++k) {
            // The flags come from the caller's array rather than from the group, so kinds the
            // caller has cleared are not queried. Each flag's position must match its letter.
            if (kinds[static_cast<std::size_t>(k)]) {
                values << letters[k];
            }
        }
        if (values.isEmpty()) {
            Refuse(what + QStringLiteral("の種類が選択されていません。部材データを確認して下さい。"));
        }
    } else {
        column = QStringLiteral("ID");
        bool listed = false;
        QString list = group.SelNmb;
        while (list.endsWith(QLatin1Char(' '))) {
            list.chop(1);
        }
        // Empty parts are skipped, so "3;;7" gives 3 and 7, but a part holding only blanks fails
        // the number conversion and stops the run.
        for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qlonglong id = entry.trimmed().toLongLong(&ok);
            if (!ok) {
                Refuse(what + QStringLiteral("の指定部材番号が正しくありません。部材データを確認して下さい。"));
            }
            listed = true;
            // Numbers below the sheet pile base carry no family and pass for either group. Above
            // it, the ten-thousands must match: with a base of 20000, 20015 passes and binds 15.
            if (id < kSheetPileIdBase || id / 10000 * 10000 == idBase) {
                values << id % 10000;
            }
        }
        // Separates a blank list from one whose entries all belonged to the other family; the two
        // cases stop with different messages.
        if (!listed) {
            Refuse(what + QStringLiteral("が指定されていません。部材データを確認して下さい。"));
        }
        if (values.isEmpty()) {
            Refuse(what + QStringLiteral("の候補がありません。部材データを確認して下さい。"));
        }
    }
    // One placeholder per bound value, so three values give "?,?,?". Table and column names cannot
    // be bound and are quoted instead.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i) {
        marks << QStringLiteral("?");
    }
    const QString t = platform::QuoteIdentifier(table);
    const QList<platform::DbRecord> rows =
        members.Query(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE ") + t + QLatin1Char('.') +
                          platform::QuoteIdentifier(column) + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) +
                          QStringLiteral(") ORDER BY ") + t + QLatin1Char('.') + platform::QuoteIdentifier(order),
                      values);
    if (rows.isEmpty()) {
        Refuse(what + QStringLiteral("の候補がありません。部材データを確認して下さい。"));
    }
    return rows;
}

// A null or non-numeric column reads as 0, because QVariant's conversion yields 0 then.
double Number(const platform::DbRecord& row, const char* name)
{
    return row.Value(QString::fromLatin1(name)).toDouble();
}

// Wall rows fill ID and leave kind and Type empty; support rows do the reverse. The dimensions and
// section values are read alike for both.
HBeamSection HBeamFrom(const platform::DbRecord& row, bool wall)
{
    HBeamSection h;
    if (wall) {
        h.ID = static_cast<std::int16_t>(row.Value(QStringLiteral("ID")).toInt());
    } else {
        h.kind = row.Value(QStringLiteral("kind")).toString();
        h.Type = row.Value(QStringLiteral("Type")).toString();
    }
    h.h = static_cast<std::int16_t>(row.Value(QStringLiteral("h")).toInt());
    h.b = static_cast<std::int16_t>(row.Value(QStringLiteral("b")).toInt());
    h.WT = Number(row, "WT");
    h.FT = Number(row, "FT");
    h.iy = Number(row, "iy");
    h.iz = Number(row, "iz");
    h.ry = Number(row, "ry");
    h.rz = Number(row, "rz");
    h.zy = Number(row, "zy");
    h.zz = Number(row, "zz");
    h.A = Number(row, "A");
    h.w = Number(row, "w");
    return h;
}

// Count stays 0 here, since it is known only after the query. The material is read for supports
// only and is 1 for walls.
MemberChoiceGroup ChoiceOf(const MemberGroup& g, bool material)
{
    MemberChoiceGroup c;
    c.SelType = Clamp12(g.SelType);
    c.Kind = {static_cast<std::int16_t>(Nz(g.Kind1) ? 1 : 0), static_cast<std::int16_t>(Nz(g.Kind2) ? 1 : 0),
              static_cast<std::int16_t>(Nz(g.Kind3) ? 1 : 0)};
    c.Material = material ? Clamp12(g.Buzai) : std::int16_t{1};
    return c;
}

void ReadMembers(const MemberData& d, const SupportData& support, platform::Database& members,
                 const OptionSettings& options, CalcInput& in)
{
    const QStringList hLetters{QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("S")};
    MemberChoiceGroup& wall = in.Members.Wall;
    wall = ChoiceOf(d.Dd, false);
    const QString what = QStringLiteral("土留め部材");
    if (in.WallKind == kWallSheetPile) {
        // Self-standing walls always use the wider table. Otherwise, with LspOk off, the third
        // kind is cleared as well, so automatic selection with only that kind ticked is refused;
        // listed numbers are not affected by the flags.
        const bool all = options.LspOk || in.CalcMethod == kMethodSelfStanding;
        if (!all) {
            wall.Kind[2] = 0;
        }
        const QList<platform::DbRecord> rows = QueryCandidates(
            members, all ? QStringLiteral("鋼矢板自立用") : QStringLiteral("鋼矢板普通用"), kSheetPileIdBase,
            QStringLiteral("kind"), {QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("L")}, d.Dd, wall.Kind,
            QStringLiteral("i"), what);
        // Keeps the query's ascending order by i, which matters because results refer to a
        // candidate by its 1-based position.
        for (const platform::DbRecord& row : rows) {
            YaitaSection y;
            y.Name = row.Value(QStringLiteral("Name")).toString();
            const QVariant t = row.Value(QStringLiteral("T"));
            // A stored 130 becomes 13; -1 marks a missing value, so it is not mistaken for 0.
            y.T = static_cast<std::int16_t>(t.isNull() ? -1 : platform::CInt(t.toDouble() / 10));
            y.W = static_cast<std::int16_t>(row.Value(QStringLiteral("w")).toInt());
            y.H = static_cast<std::int16_t>(row.Value(QStringLiteral("h")).toInt());
            y.A = Number(row, "A");
            y.I = Number(row, "i");
            y.Z = Number(row, "Z");
            y.kind = row.Value(QStringLiteral("kind")).toString();
            in.Candidates.SheetPiles.push_back(y);
        }
        wall.Count = static_cast<std::int16_t>(rows.size());
    } else {
        const bool pile = in.WallKind == kWallSoldierPile;
        if (pile) {
            // Leaves only the first kind, W, for automatic selection of soldier piles.
            wall.Kind[1] = wall.Kind[2] = 0;
        }
        const QList<platform::DbRecord> rows = QueryCandidates(
            members, pile ? QStringLiteral("H鋼親杭") : QStringLiteral("H鋼SMW"), kHBeamIdBase, QStringLiteral("Type"),
            hLetters, d.Dd, wall.Kind, pile ? QStringLiteral("iy") : QStringLiteral("w"), what);
        for (const platform::DbRecord& row : rows) {
            in.Candidates.HBeams.push_back(HBeamFrom(row, true));
        }
        wall.Count = static_cast<std::int16_t>(rows.size());
    }
    // A self-standing wall has no supports, so their lists stay empty and their counts 0.
    if (in.CalcMethod != kMethodBraced) {
        return;
    }
    // The reference members point straight into the input, so filling a group's choice and list
    // fills the CalcInput itself.
    struct Group {
        bool present;
        const MemberGroup& data;
        MemberChoiceGroup& choice;
        std::vector<HBeamSection>& list;
        QString what;
    };
    // A group is present when either of its cases is on.
    const Group groups[] = {
        {Nz(support.Hrcase1) || Nz(support.Hrcase2), d.Hr, in.Members.Wale, in.Supports.Wales,
         QStringLiteral("腹起し部材")},
        {Nz(support.Krcase1) || Nz(support.Krcase2), d.Kr, in.Members.Strut, in.Supports.Struts,
         QStringLiteral("切梁部材")},
        {Nz(support.Hiuchi), d.Hi, in.Members.CornerBrace, in.Supports.CornerBraces, QStringLiteral("火打部材")},
    };
    for (const Group& g : groups) {
        if (!g.present) {
            continue;
        }
        g.choice = ChoiceOf(g.data, true);
        // The clamped material picks the table, so the choice must be set before the query; a null
        // material means the table for 1.
        const QList<platform::DbRecord> rows = QueryCandidates(
            members, g.choice.Material == 1 ? QStringLiteral("H鋼支保生材用") : QStringLiteral("H鋼支保リース用"),
            kHBeamIdBase, QStringLiteral("Type"), hLetters, g.data, g.choice.Kind, QStringLiteral("iy"), g.what);
        for (const platform::DbRecord& row : rows) {
            g.list.push_back(HBeamFrom(row, false));
        }
        g.choice.Count = static_cast<std::int16_t>(rows.size());
    }
}

}  // namespace

CalcInput ReadCalcInput(const InputTables& tables, platform::Database& members, const OptionSettings& options,
                        const CalcQuestion& ask)
{
    CalcInput in;
    // Must come first: the readers below branch on the method, wall kind and standard it sets.
    ReadInitial(tables.initial, in);
    ReadStructure(tables.structure, options, ask, in);
    ReadWall(tables.wall, members, options, in);
    ReadStability(tables.stability, in);
    if (in.CalcMethod == kMethodBraced) {
        ReadSupport(tables.support, in);
        // Strut levels are read for the braced method only, in row order; StageCount follows their
        // number. A missing depth stops the run, a missing spacing reads as 0.
        for (const StrutPositionRow& row : tables.strutPositions) {
            in.StrutLevels.push_back({Need(row.Depth), Nz(row.Space)});
        }
    }
    // Runs after ReadStructure and ReadWall because it uses the water level and the wall's Eo.
    ReadSoil(tables.soilLayers, in);
    ReadMembers(tables.members, tables.support, members, options, in);
    return in;
}

double GetSmwCoreSpacing(platform::Database& members, double diameter, std::int16_t placement, double& holeSpan)
{
    // Cleared first, so an unknown diameter leaves both the span and the returned spacing at 0
    // instead of an earlier value.
    holeSpan = 0;
    for (const platform::DbRecord& row : members.ReadRows(QStringLiteral("SMW削孔径"))) {
        // Exact comparison: the diameter has to equal a table value, with no nearest match.
        if (row.Value(QStringLiteral("SakkouKei")).toDouble() == diameter) {
            holeSpan = row.Value(QStringLiteral("Span")).toDouble();
            // Dividing by 1000 gives metres: a span of 450 returns 0.45, or 0.9 with placement 2,
            // while holeSpan itself stays 450.
            return holeSpan / 1000 * (placement == 2 ? 2 : 1);
        }
    }
    return 0;
}

std::vector<InsertableCore> LoadInsertableCores(platform::Database& members, double diameter, std::int16_t groundKind,
                                                std::int16_t insertion)
{
    // Picks one of four columns: 1 and 1 give "Ippan-Ordinary", and any other number falls to
    // "senko" or "Vibro". The hyphen makes quoting necessary, or SQL would read a subtraction; the
    // alias Tbl gives the reading loop one fixed name.
    const QString column = QString(groundKind == 1 ? QStringLiteral("Ippan") : QStringLiteral("senko")) +
                           QLatin1Char('-') + (insertion == 1 ? QStringLiteral("Ordinary") : QStringLiteral("Vibro"));
    const QString t = platform::QuoteIdentifier(QStringLiteral("SMW芯材選定表"));
    const QList<platform::DbRecord> rows =
        members.Query(QStringLiteral("SELECT ") + t + QStringLiteral(".SakkouKei,") + t + QStringLiteral(".ID,") + t +
                          QLatin1Char('.') + platform::QuoteIdentifier(column) + QStringLiteral(" AS Tbl FROM ") + t +
                          QStringLiteral(" WHERE ") + t + QStringLiteral(".SakkouKei = ?"),
                      {diameter});
    std::vector<InsertableCore> cores;
    for (const platform::DbRecord& row : rows) {
        cores.push_back({static_cast<std::int16_t>(row.Value(QStringLiteral("ID")).toInt()),
                         row.Value(QStringLiteral("Tbl")).toDouble()});
    }
    // Never returns an empty list: a diameter without rows yields one entry with ID 0 and length
    // 0, the same as CalcInput's default.
    if (cores.empty()) {
        cores.push_back({});
    }
    return cores;
}

}  // namespace dovrane
