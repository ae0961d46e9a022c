/*
 * Turns the input, results, messages and outcome of one calculation into a single JSON object, and
 * searches JSON for a number that is not finite. DovraneCalcToJson builds the top level; the Json
 * overloads each turn one record into an object, and ArrayOf applies a conversion to every item of
 * a vector, so the nesting of the output follows that of the records. Values are copied as they
 * stand, without rounding or conversion of units. FirstNonFiniteValue knows nothing of the records
 * and walks whatever JSON it is given. No state is kept between calls.
 */
#include "calc_json.h"

#include <cmath>

#include "dovrane/calc/hbeam_name.h"
#include "dovrane/calc/self_supporting_section.h"

#include <QJsonArray>

namespace {

using namespace dovrane;

// Keeps the order of the vector, so element 0 of the JSON is item 0. An empty vector gives an
// empty array, not a missing key. Callers pass lambdas because Json is an overloaded name, from
// which the compiler could not deduce F.
template <typename T, typename F>
QJsonArray ArrayOf(const std::vector<T>& items, F&& toJson)
{
    QJsonArray a;
    for (const T& item : items) {
        // An array returned by toJson is wrapped as one value, so it is added as a nested array
        // and not spliced in; the sequential displacement rows depend on this.
        a.append(toJson(item));
    }
    return a;
}

// The overloads are told apart by their parameters alone. The keys are string literals: renaming a
// field in the record does not change the output, and a field added to the record stays absent
// until a pair for it is added here.
QJsonObject Json(const SoilLayer& l)
{
    return {{"Thickness", l.Thickness},
            {"SGamma", l.SGamma},
            {"SAdhesive", l.SAdhesive},
            {"SfrictAng", l.SfrictAng},
            {"JGamma", l.JGamma},
            {"JAdhesive", l.JAdhesive},
            {"JfrictAng", l.JfrictAng},
            {"BottomDepth", l.BottomDepth},
            {"SKindNumb", l.SKindNumb},
            {"SNValue", l.SNValue},
            {"JKindNumb", l.JKindNumb},
            {"JNValue", l.JNValue},
            {"JEo", l.JEo},
            {"SGammaEff", l.SGammaEff},
            {"JGammaEff", l.JGammaEff}};
}

QJsonObject Json(const StructureConditions& s)
{
    return {{"Depth", s.Depth},
            {"MinNeire", s.MinNeire},
            {"SuiiFlag", s.SuiiFlag},
            {"SuiiH", s.SuiiH},
            {"WaterAboveBottom", s.WaterAboveBottom},
            {"WaterPressureGamma", s.WaterPressureGamma},
            {"SuiGamma1", s.SuiGamma1}};
}

QJsonObject Json(const PressureRow& p)
{
    return {{"BottomDepth", p.BottomDepth},
            {"Thickness", p.Thickness},
            {"Layer", p.Layer},
            {"ActiveOverburden", p.ActiveOverburden},
            {"ActiveTop", p.ActiveTop},
            {"ActiveBottom", p.ActiveBottom},
            {"ActiveLoadedLength", p.ActiveLoadedLength},
            {"PassiveOverburden", p.PassiveOverburden},
            {"PassiveTop", p.PassiveTop},
            {"PassiveBottom", p.PassiveBottom},
            {"SurchargeTop", p.SurchargeTop},
            {"SurchargeBottom", p.SurchargeBottom},
            {"SurchargeLoadedLength", p.SurchargeLoadedLength},
            {"WaterPressure", p.WaterPressure},
            {"TensionTop", p.TensionTop},
            {"TensionBottom", p.TensionBottom},
            {"ActiveSoilClass", p.ActiveSoilClass},
            {"PassiveSoilClass", p.PassiveSoilClass},
            {"ActiveNValue", p.ActiveNValue},
            {"PassiveNValue", p.PassiveNValue},
            {"ActiveWidth", p.ActiveWidth},
            {"PassiveWidth", p.PassiveWidth},
            {"SurchargeAtActiveStart", p.SurchargeAtActiveStart}};
}

// Loads, pressures and widths come as an Above and a Below value, so a jump at one depth fits in a
// single point. Moment, Shear and Kinds have one value for the depth.
QJsonObject Json(const DiagramPoint& p)
{
    return {{"Depth", p.Depth},
            {"ActiveAbove", p.ActiveAbove},
            {"ActiveBelow", p.ActiveBelow},
            {"PassiveAbove", p.PassiveAbove},
            {"PassiveBelow", p.PassiveBelow},
            {"SurchargeAbove", p.SurchargeAbove},
            {"SurchargeBelow", p.SurchargeBelow},
            {"WaterAbove", p.WaterAbove},
            {"WaterBelow", p.WaterBelow},
            {"TotalAbove", p.TotalAbove},
            {"TotalBelow", p.TotalBelow},
            {"LoadingAbove", p.LoadingAbove},
            {"LoadingBelow", p.LoadingBelow},
            {"Moment", p.Moment},
            {"Shear", p.Shear},
            {"Kinds", p.Kinds},
            {"ActiveWidthAbove", p.ActiveWidthAbove},
            {"ActiveWidthBelow", p.ActiveWidthBelow},
            {"PassiveWidthAbove", p.PassiveWidthAbove},
            {"PassiveWidthBelow", p.PassiveWidthBelow}};
}

QJsonObject Json(const StageResult& s)
{
    return {{"StrutDepth", s.StrutDepth},
            {"StageExcavationDepth", s.StageExcavationDepth},
            {"BalanceDepth", s.BalanceDepth},
            {"ComputedSupportDepth", s.ComputedSupportDepth},
            {"RequiredEmbedment", s.RequiredEmbedment},
            {"VirtualSupportDepth", s.VirtualSupportDepth},
            {"SupportNote", s.SupportNote}};
}

QJsonObject Json(const PressureResultants& p)
{
    return {{"ActiveMoment", p.ActiveMoment}, {"PassiveMoment", p.PassiveMoment},
            {"WaterMoment", p.WaterMoment},   {"SurchargeMoment", p.SurchargeMoment},
            {"ActiveForce", p.ActiveForce},   {"PassiveForce", p.PassiveForce},
            {"WaterForce", p.WaterForce},     {"SurchargeForce", p.SurchargeForce}};
}

QJsonObject Json(const PressureExtremes& p)
{
    return {{"UnitWeight", p.UnitWeight},     {"K", p.K},
            {"DiagramKind", p.DiagramKind},   {"MaxActiveTotal", p.MaxActiveTotal},
            {"MaxPassive", p.MaxPassive},     {"Alpha", p.Alpha},
            {"ClayFraction", p.ClayFraction}, {"Intensity", p.Intensity}};
}

QJsonObject Json(const SectionForces& f)
{
    return {{"Resultant", f.Resultant},
            {"MaxShear", f.MaxShear},
            {"MaxMoment", f.MaxMoment},
            {"MaxMomentDepth", f.MaxMomentDepth},
            {"ResultantHeight", f.ResultantHeight}};
}

QJsonObject Json(const EmbedmentResult& e)
{
    return {{"GoverningCase", e.GoverningCase},
            {"WallLength", e.WallLength},
            {"SecondCase", e.SecondCase},
            {"SecondLength", e.SecondLength},
            {"VerticalScale", e.VerticalScale},
            {"VerticalScaleSurcharge", e.VerticalScaleSurcharge},
            {"SecondVerticalScale", e.SecondVerticalScale},
            {"PressureScale", e.PressureScale},
            {"DesignPressureScale", e.DesignPressureScale},
            {"MomentScale", e.MomentScale},
            {"ShearScale", e.ShearScale},
            {"MaxActivePressure", e.MaxActivePressure},
            {"MaxPassivePressure", e.MaxPassivePressure},
            {"MaxWaterPressure", e.MaxWaterPressure},
            {"MaxDesignPressure", e.MaxDesignPressure},
            {"MaxDesignPassive", e.MaxDesignPassive},
            {"MaxMoment", e.MaxMoment},
            {"MaxShear", e.MaxShear},
            {"InsertableCoreLength", e.InsertableCoreLength},
            {"CoreWeight", e.CoreWeight},
            {"MaxSurchargeHeight", e.MaxSurchargeHeight}};
}

// The self-standing values share one array whose slots are named by the kSelf constants. They are
// written as a nested object with named keys, so readers do not depend on the order of the slots.
QJsonObject Json(const DisplacementResult& d)
{
    const auto& v = d.SelfStanding;
    const QJsonObject self{{"Load", v[kSelfLoad]},           {"Height", v[kSelfHeight]},
                           {"Delta", v[kSelfDelta]},         {"Delta1", v[kSelfDelta1]},
                           {"Delta2", v[kSelfDelta2]},       {"Delta3", v[kSelfDelta3]},
                           {"Allowable", v[kSelfAllowable]}, {"TriangleLoad", v[kSelfTriangleLoad]}};
    return {{"q", d.q},
            {"L", d.L},
            {"Delta", d.Delta},
            {"Delta1", d.Delta1},
            {"TwoDelta2", d.TwoDelta2},
            {"CandidateI", d.CandidateI},
            {"I", d.I},
            {"B", d.B},
            {"WidthFactor", d.WidthFactor},
            {"Kh", d.Kh},
            {"Eo", d.Eo},
            {"Beta", d.Beta},
            {"BetaE", d.BetaE},
            {"EtaBeforeCap", d.EtaBeforeCap},
            {"Eta", d.Eta},
            {"SelfStanding", self}};
}

QJsonObject Json(const StressCheckResult& s)
{
    return {{"M", s.M},           {"Q", s.Q},       {"Sigma", s.Sigma}, {"Tau", s.Tau},
            {"SigmaA", s.SigmaA}, {"TauA", s.TauA}, {"Rz", s.Rz}};
}

QJsonObject Json(const LaggingRow& l)
{
    return {{"Loc", l.Loc}, {"W", l.W}, {"T", l.T}, {"Tm", l.Tm}, {"Ts", l.Ts}};
}

// Serves both the pressures of each stage and the single state under ReactionPass. The points come
// from the member Diagram but are written under DiagramPoint, the name of their type.
QJsonObject Json(const StagePressure& p)
{
    return {{"PressureTable", ArrayOf(p.PressureTable, [](const PressureRow& x) { return Json(x); })},
            {"DiagramPoint", ArrayOf(p.Diagram, [](const DiagramPoint& x) { return Json(x); })}};
}

// Ends up under the key Allowables in the check of each wale, strut or corner brace.
QJsonObject Json(const MemberCheckResult& a)
{
    return {{"SigmaCal", a.SigmaCal}, {"SigmaCay", a.SigmaCay},       {"SigmaCaz", a.SigmaCaz},
            {"SigmaBa", a.SigmaBa},   {"SigmaEay", a.SigmaEay},       {"SigmaEay2", a.SigmaEay2},
            {"SigmaC", a.SigmaC},     {"SigmaBcy", a.SigmaBcy},       {"LambdaY", a.LambdaY},
            {"LambdaZ", a.LambdaZ},   {"FlangeRatio", a.FlangeRatio}, {"RangeCode", a.RangeCode}};
}

// A support member's check with the designations of the member the search stored (999: none found).
QJsonObject Json(const SupportMemberCheck& c, std::int16_t member, const std::vector<HBeamSection>& list,
                 std::int16_t material)
{
    // Three names are written, one for each mode from 1 to 3, whether or not a member was found,
    // so the length of the array says nothing about the search.
    QJsonArray names;
    for (std::int16_t mode = 1; mode <= 3; ++mode) {
        // The member index counts from 1: member 3 reads list[2]. Zero, negative values and
        // kNotFoundIndex or above take the placeholder without touching the list. An index below
        // kNotFoundIndex but past the end of the list makes at() throw std::out_of_range, so the
        // list must be the one the index was chosen from.
        names.append(member >= 1 && member < kNotFoundIndex
                         ? HBeamDesignation(list.at(static_cast<std::size_t>(member - 1)), material, mode)
                         : QStringLiteral("????????"));
    }
    return {{"Candidate", c.Candidate},
            {"Count", c.Count},
            {"W", c.W},
            {"TempForce", c.TempForce},
            {"N", c.N},
            {"M", c.M},
            {"Q", c.Q},
            {"Aw", c.Aw},
            {"Tau", c.Tau},
            {"Allowables", Json(c.Allow)},
            {"Rejected", c.Rejected},
            {"InPlane", c.InPlane},
            {"OutOfPlane", c.OutOfPlane},
            {"Passed", c.Passed},
            {"BearingChecked", c.BearingChecked},
            {"BearingForce", c.BearingForce},
            {"BearingWidth", c.BearingWidth},
            {"BearingStress", c.BearingStress},
            {"Designations", names}};
}

// The stage record holds only member indexes. The input supplies the rest: the candidate lists and
// materials that turn an index into a designation, the number of wale and strut cases, and whether
// there is a corner brace.
QJsonObject Json(const StageSupportMembers& s, const CalcInput& in)
{
    const SupportCandidates& lists = in.Supports;
    const MemberChoice& m = in.Members;
    QJsonArray wales;
    QJsonArray struts;
    // The record has two slots each for wales and struts, and the case counts decide how many are
    // written. With WaleCaseCount 1 and StrutCaseCount 2, Wales gets one object and Struts two.
    for (std::size_t k = 0; k < 2; ++k) {
        // The cast matches the unsigned k and relies on a count that is not negative: -1 would
        // become a huge number and let both slots through.
        if (k < static_cast<std::size_t>(in.WaleCaseCount)) {
            wales.append(Json(s.Wales[k], s.WaleMember[k], lists.Wales, m.Wale.Material));
        }
        if (k < static_cast<std::size_t>(in.StrutCaseCount)) {
            QJsonObject strut = Json(s.Struts[k], s.StrutMember[k], lists.Struts, m.Strut.Material);
            // The axial force belongs to the stage and not to the member check, so it is added
            // here. This has to come before the append, which stores the object as it is at that
            // moment.
            strut["StrutAxialForce"] = s.StrutAxialForce[k];
            struts.append(strut);
        }
    }
    // The paired arrays for members, counts and axial forces hold both slots whatever the case
    // counts are. Only the lengths of Wales and Struts show how many cases were in use.
    QJsonObject json{{"Reaction", s.Reaction},
                     {"ShareEndDepth", s.ShareEndDepth},
                     {"WaleMember", QJsonArray{s.WaleMember[0], s.WaleMember[1]}},
                     {"WaleCount", QJsonArray{s.WaleCount[0], s.WaleCount[1]}},
                     {"StrutMember", QJsonArray{s.StrutMember[0], s.StrutMember[1]}},
                     {"StrutCount", QJsonArray{s.StrutCount[0], s.StrutCount[1]}},
                     {"CornerMember", s.CornerMember},
                     {"CornerCount", s.CornerCount},
                     {"StrutAxialForce", QJsonArray{s.StrutAxialForce[0], s.StrutAxialForce[1]}},
                     {"Wales", wales},
                     {"Struts", struts}};
    // Without a corner brace the key Corner is left out altogether, while CornerMember and
    // CornerCount above are still written.
    if (in.CornerBrace.Hiuchi) {
        json["Corner"] = Json(s.Corner, s.CornerMember, lists.CornerBraces, m.CornerBrace.Material);
    }
    return json;
}

QJsonObject Json(const HeavingResult& h)
{
    return {{"RequiredTipDepth", h.RequiredTipDepth},
            {"Overburden", h.Overburden},
            {"Radius", h.Radius},
            {"XoPrime", h.XoPrime},
            {"SafetyFactor", h.SafetyFactor},
            {"SearchDepth", h.SearchDepth},
            {"SupportMoved", h.SupportMoved},
            {"Nb", h.Nb},
            {"NbCohesion", h.NbCohesion},
            {"Weight", h.Weight},
            {"DrivingMoment", h.DrivingMoment},
            {"ResistingMoment", h.ResistingMoment},
            {"WheelMoment", h.WheelMoment},
            {"StripMoment", h.StripMoment},
            {"CurveStep", h.CurveStep},
            {"FsCurve", QJsonArray::fromVariantList([&h] {
                 // The lambda is called on the spot because the initializer list needs an
                 // expression, not a loop. It keeps the order of the curve, and the variants
                 // become plain JSON numbers again.
                 QVariantList v;
                 for (const double fs : h.FsCurve)
                     v.append(fs);
                 return v;
             }())}};
}

QJsonObject Json(const BoilingResult& b)
{
    return {{"GammaSub", b.GammaSub},
            {"RequiredTipDepth", b.RequiredTipDepth},
            {"Beta", b.Beta},
            {"BetaPrime", b.BetaPrime},
            {"Alpha", b.Alpha},
            {"AlphaPrime", b.AlphaPrime},
            {"Ha", b.Ha},
            {"HaPrime", b.HaPrime},
            {"Hb", b.Hb},
            {"HbPrime", b.HbPrime},
            {"Xi", b.Xi},
            {"FsTip", b.FsTip},
            {"FsBoundary", b.FsBoundary},
            {"Lambda12", b.Lambda12},
            {"Lambda1", b.Lambda1},
            {"Lambda1Unlimited", b.Lambda1Unlimited},
            {"Lambda2", b.Lambda2},
            {"WaterHeadPressure", b.WaterHeadPressure},
            {"U", b.U},
            {"W", b.W}};
}

// There is no default label, so a compiler that warns about unhandled enumerators points here when
// a colour is added. WindowText, and a value outside the enumeration, reach the last return.
QString ColourName(CalcMessageColour c)
{
    switch (c) {
    case CalcMessageColour::Black: return QStringLiteral("black");
    case CalcMessageColour::Orange: return QStringLiteral("orange");
    case CalcMessageColour::Red: return QStringLiteral("red");
    case CalcMessageColour::Olive: return QStringLiteral("olive");
    case CalcMessageColour::WindowText: break;
    }
    return QStringLiteral("windowtext");
}

}  // namespace

QJsonObject DovraneCalcToJson(const CalcInput& in, const CalcResults& r, const CalcMessageSink& messages,
                              const CalcOutcome& outcome)
{
    // QJsonObject keeps its keys sorted, so the order of the assignments below does not show in
    // the output: BoilingResult is printed before CalcMethod although it is set later.
    QJsonObject json;
    // The keys from here to SoilLayer repeat the input; the records after them come from the
    // results, the message sink and the outcome.
    json["CalcMethod"] = in.CalcMethod;
    json["WallKind"] = in.WallKind;
    json["DesignStandard"] = in.DesignStandard;
    json["StructureConditions"] = Json(in.Structure);
    json["SoilLayer"] = ArrayOf(in.SoilLayers, [](const SoilLayer& l) { return Json(l); });
    QJsonArray surcharge;
    for (const SurchargeTableRow& row : r.Surcharge.Rows) {
        surcharge.append(QJsonObject{{"Pressure", row.Pressure}, {"Depth", row.Depth}});
    }
    json["SurchargeTable"] = QJsonObject{{"Rows", surcharge},
                                         {"PeakSurcharge", r.Surcharge.PeakSurcharge},
                                         {"PeakSurchargeRow", r.Surcharge.PeakSurchargeRow}};
    // The small records without a Json overload, such as this one, are converted in place.
    json["CandidatePasses"] = ArrayOf(r.Passes, [](const CandidatePass& p) {
        return QJsonObject{{"StartCandidate", p.StartCandidate},
                           {"EndCandidate", p.EndCandidate},
                           {"CoreInsertable", p.CoreInsertable}};
    });
    json["ChosenCandidate"] = r.ChosenCandidate;
    const CandidateWidths& w = r.Widths;
    json["CandidateWidths"] = QJsonObject{{"UpperWidth", w.UpperWidth},
                                          {"LowerActiveWidth", w.LowerActiveWidth},
                                          {"LowerPassiveWidth", w.LowerPassiveWidth},
                                          {"PileWidth", w.PileWidth},
                                          {"PileHeight", w.PileHeight},
                                          {"SideWidth", w.SideWidth}};
    json["StageResult"] = ArrayOf(r.Stages, [](const StageResult& s) { return Json(s); });
    json["PressureResultants"] = ArrayOf(r.Resultants, [](const PressureResultants& p) { return Json(p); });
    json["PressureExtremes"] = ArrayOf(r.Extremes, [](const PressureExtremes& p) { return Json(p); });
    json["SectionForces"] = ArrayOf(r.Forces, [](const SectionForces& f) { return Json(f); });
    json["StagePressure"] = ArrayOf(r.StagePressures, [](const StagePressure& p) { return Json(p); });
    // Unlike StagePressure, which has one entry for each stage, this holds a single pressure state
    // with the support members of the stages beside it. The lambda captures the input by
    // reference, which holds because ArrayOf calls it before returning.
    json["ReactionPass"] =
        QJsonObject{{"Pressure", Json(r.ReactionPass)},
                    {"StageSupportMembers",
                     ArrayOf(r.SupportMembers, [&in](const StageSupportMembers& s) { return Json(s, in); })}};
    json["HeavingResult"] = Json(r.Heaving);
    json["BoilingResult"] = Json(r.Boiling);
    json["StressCheckResult"] = ArrayOf(r.StressChecks, [](const StressCheckResult& s) { return Json(s); });
    const SectionCheckFlags& f = r.CheckFlags;
    json["SectionCheckFlags"] = QJsonObject{{"MomentStage", f.MomentStage},
                                            {"ShearStage", f.ShearStage},
                                            {"MomentRow", f.MomentRow},
                                            {"ShearRow", f.ShearRow},
                                            {"StressSelectionFailed", f.StressSelectionFailed},
                                            {"DisplacementSelectionFailed", f.DisplacementSelectionFailed}};
    json["DisplacementResult"] = Json(r.Displacement);
    // Each row is a bare array without keys, so a value is known only by its position. Changing
    // the order inside Values changes what a reader of the output gets.
    json["SequentialDisplacementRow"] = ArrayOf(r.SequentialRows, [](const SequentialDisplacementRow& row) {
        QJsonArray values;
        for (const double v : row.Values) {
            values.append(v);
        }
        return values;
    });
    json["EmbedmentResult"] = Json(r.Embedment);
    json["SoilCementResult"] =
        QJsonObject{{"Tau1", r.SoilCement.Tau1},       {"Tau2", r.SoilCement.Tau2},   {"Sigma", r.SoilCement.Sigma},
                    {"Outcome", r.SoilCement.Outcome}, {"Omega", r.SoilCement.Omega}, {"L2", r.SoilCement.L2},
                    {"L3", r.SoilCement.L3},           {"De1", r.SoilCement.De1},     {"De2", r.SoilCement.De2},
                    {"Q1", r.SoilCement.Q1},           {"Q2", r.SoilCement.Q2},       {"N", r.SoilCement.N}};
    // The two lagging tables have the same row layout but are separate results, so both are
    // written, even when they are equal.
    json["LaggingRow"] = ArrayOf(r.Lagging, [](const LaggingRow& l) { return Json(l); });
    json["LaggingRowPrinted"] = ArrayOf(r.LaggingPrinted, [](const LaggingRow& l) { return Json(l); });
    // The colour goes out as a word and not as the number of its enumerator, so reordering the
    // enumeration does not change the output.
    json["Messages"] = ArrayOf(messages.Messages(), [](const CalcMessage& m) {
        return QJsonObject{{"text", m.Text}, {"code", m.Code}, {"colour", ColourName(m.Colour)}};
    });
    // The three counts are the sink's own and are not derived from the Messages array above.
    json["WarningCount"] = messages.GetWarningCount();
    json["FatalCount"] = messages.GetFatalErrorCount();
    json["NoteCount"] = messages.GetNoteCount();
    // The records above are written without looking at the outcome, so these flags are what tells
    // a reader whether they come from a run that completed.
    json["CalcErrorFlag"] = outcome.CalcErrorFlag;
    json["CalcCancelFlag"] = outcome.CalcCancelFlag;
    json["Completed"] = outcome.Completed;
    return json;
}

// Searches depth first and stops at the first hit, in index order for arrays and in sorted key
// order for objects. For {"A": {"B": [1, NaN]}} the path grows from empty to A, A.B and A.B[1],
// and the last is returned. The search has to run on the values and not on the printed text,
// because Qt writes NaN and infinity as null.
QString FirstNonFiniteValue(const QJsonValue& value, const QString& path)
{
    // Integers also answer true to isDouble and pass as finite. Strings, booleans and null match
    // none of the branches and fall through to the empty result at the end.
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? QString() : path;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString found = FirstNonFiniteValue(array[i], QStringLiteral("%1[%2]").arg(path).arg(i));
            if (!found.isEmpty())
                return found;
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // The top level starts with an empty path, so its keys are taken without a leading
            // dot; deeper keys are joined with one.
            const QString found = FirstNonFiniteValue(it.value(), path.isEmpty() ? it.key() : path + u'.' + it.key());
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}
