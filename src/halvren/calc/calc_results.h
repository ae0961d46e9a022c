/*
 * Holds the record that one calculation run fills, with rings, level slots and diagram points as
 * nested lists, and the means to walk it field by field. The steps of a run share this record, so
 * values written early, such as the beam spacing or a chosen member, are input to later steps. The
 * VisitFields overloads hand names and values to a visitor; CheckResultsFinite is built on them
 * and goes through the three lists itself.
 */
#pragma once

#include "halvren/data/records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace halvren {

inline constexpr int kRingSlots = 8;
inline constexpr int kLevelSlots = 11;  // 0 = top of the lining, up to 9 levels and the foundation slot

// One plate zone's ring (section values per metre of shaft height).
struct RingResult {
    // The zone's entered depth, capped at Dpth - TpSpc. It is set in both modes, whereas CalcRing
    // runs only in check mode.
    double Depth = 0;
    double EarthPressure = 0;
    double WaterPressure = 0;
    double Pressure = 0;
    double AllowBuckling = 0;
    double CriticalPressure = 0;
    double AxialForce = 0;
    double Moment = 0;
    double PlateAxial = 0;
    double PlateMoment = 0;
    double ReinfAxial = 0;
    double ReinfMoment = 0;
    double PlateStress = 0;
    double PlateOnlyStress = 0;
    double ReinfStress = 0;
    double PlateI = 0;
    double PlateA = 0;
    double PlateZ = 0;
    double ReinfI = 0;
    double ReinfA = 0;
    double ReinfZ = 0;
    double TotalI = 0;
};

// One level slot of the vertical beam; slot 0 is the top of the lining.
struct LevelResult {
    double Depth = 0;
    double Span = 0;
    double EarthLoad = 0;
    double WaterLoad = 0;
    double Load = 0;
    // CalcWale multiplies this by its coefficients to get the wale moment and strut force; in the
    // foundation slot it loads the concrete.
    double Reaction = 0;
    double ReactionAbove = 0;
    double ReactionBelow = 0;
    double SpanMoment = 0;
    double SpanMomentPos = 0;
    double LoadSlope = 0;
    double WaleMoment = 0;
    // WaleEndCoef * Reaction. TempForce is not included; CalcStrut adds it when it works out the
    // stress.
    double StrutForce = 0;
    double WaleZ = 0;
    double WaleStress = 0;
    // Sizes are 0 where the level has no listed wale. CalcStrut reads H from here, so it must be
    // stored before the struts are calculated.
    MemberSpec WaleMember;
    double WaleAllowable = 0;
    double WaleSlenderness = 0;
    std::int16_t WaleAllowableCase = 0;
    // In cm, with the lining, the vertical beams and a needed wale already taken off.
    double StrutLength = 0;
    double StrutA = 0;
    double StrutR = 0;
    double StrutSlenderness = 0;
    double StrutStress = 0;
    double StrutAllowable = 0;
    MemberSpec StrutMember;
};

struct DiagramPoint {
    double Depth = 0;
    double Moment = 0;
    double Shear = 0;
};

// Everything one calculation run leaves behind. Frame values are per unit pressure.
struct PlateCalcResults {
    // The straight side, Chki - Tnki, divided by the number of spans, NTBr - 1.
    double BeamSpacing = 0;
    // In mm, as listed; 0 when no zone has a listed reinforcement, and CalcStrut then falls back
    // to its 5 cm minimum.
    std::int16_t MinReinfSize = 0;
    // -BeamSpacing² / 12 for the left end of a span; the right end takes the opposite sign.
    double FixedEndMoment = 0;
    // Joint rotations times EI, from the end joint a inwards. The other half of the side mirrors
    // them, so no further joints are stored.
    double RotationA = 0;
    double RotationB = 0;
    double RotationC = 0;
    double ArcEndMoment = 0;
    // The letter names the joint and the digit the span, here and in the shears: MomentB2 acts at
    // joint b in span 2. Values of spans the frame does not have stay 0, as does the right end of
    // a symmetric middle span.
    double MomentA1 = 0;
    double MomentB1 = 0;
    double MomentB2 = 0;
    double MomentC2 = 0;
    double MomentC3 = 0;
    double MomentD3 = 0;
    double ArcThrust = 0;
    double ShearA1 = 0;
    double ShearB1 = 0;
    double ShearB2 = 0;
    double ShearC2 = 0;
    double ShearC3 = 0;
    double ShearD3 = 0;
    // Reactions up to the middle of the side; the remaining beams mirror them. Four beams fill A
    // and B only, seven fill all four.
    double ReactionA = 0;
    double ReactionB = 0;
    double ReactionC = 0;
    double ReactionD = 0;
    // Reaction over MaxReaction, so the most loaded beam has 1 and a beam that does not exist has
    // 0.
    double ReactionRatioA = 0;
    double ReactionRatioB = 0;
    double ReactionRatioC = 0;
    double ReactionRatioD = 0;
    // Half the sum of all beams' ratios, the share of a level's Reaction that goes into one wale
    // end.
    double WaleEndCoef = 0;
    double CrownMoment = 0;
    double SpanMoment1 = 0;
    double SpanMoment2 = 0;
    double SpanMoment3 = 0;
    // Distance from the span's left joint to the point of zero shear. For a symmetric middle span
    // 0 stands for mid-span, not for the joint.
    double SpanMomentPos1 = 0;
    double SpanMomentPos2 = 0;
    double SpanMomentPos3 = 0;
    // An absolute value; the sign has to be looked up in the joint moments. On a tie the joint
    // letter beside it is the one tested first.
    double MaxSupportMoment = 0;
    QString MaxSupportMomentAt;
    // Largest absolute value among support, crown and span moments; where it occurs is not
    // recorded.
    double MaxMoment = 0;
    double MaxReaction = 0;
    QString MaxReactionAt;
    std::array<RingResult, kRingSlots> Rings{};  // index 0 = zone 1
    std::int16_t ReinforcedZoneCount = 0;
    // Index of the foundation slot, so it must stay below kLevelSlots or LevelAt raises an error.
    std::int16_t LevelSlotCount = 0;
    // One value for the whole shaft, added to the strut force of each level.
    double TempForce = 0;
    std::array<LevelResult, kLevelSlots> Levels{};
    double WaterLevelLoad = 0;
    std::int16_t DiagramCount = 0;
    std::vector<DiagramPoint> Diagram;  // point k of the diagram is Diagram[k - 1]
    // The slot whose Span is passed to the lateral buckling check of the vertical beam.
    std::int16_t GoverningLevel = 0;
    double BeamZ = 0;
    double BeamMoment = 0;
    double BeamStress = 0;
    double BeamAllowable = 0;
    double BeamSlenderness = 0;
    std::int16_t BeamAllowableCase = 0;
    // Must be stored before the struts are calculated, because its H shortens them at both ends.
    MemberSpec BeamMember;
    // In cm², from metre dimensions times 10000; filled only in check mode with ConSjF set.
    double ConcreteArea = 0;
    double ConcreteStress = 0;
};

// Resets the lists as well, so fields that a run does not write cannot show values of the run
// before.
void ClearCalcResults(PlateCalcResults& results);

// Each field by its name, in record order; the lists Rings, Levels and Diagram are visited apart.
template <class Visitor>
void VisitFields(const RingResult& r, Visitor&& visit)
{
    visit("Depth", r.Depth);
    visit("EarthPressure", r.EarthPressure);
    visit("WaterPressure", r.WaterPressure);
    visit("Pressure", r.Pressure);
    visit("AllowBuckling", r.AllowBuckling);
    visit("CriticalPressure", r.CriticalPressure);
    visit("AxialForce", r.AxialForce);
    visit("Moment", r.Moment);
    visit("PlateAxial", r.PlateAxial);
    visit("PlateMoment", r.PlateMoment);
    visit("ReinfAxial", r.ReinfAxial);
    visit("ReinfMoment", r.ReinfMoment);
    visit("PlateStress", r.PlateStress);
    visit("PlateOnlyStress", r.PlateOnlyStress);
    visit("ReinfStress", r.ReinfStress);
    visit("PlateI", r.PlateI);
    visit("PlateA", r.PlateA);
    visit("PlateZ", r.PlateZ);
    visit("ReinfI", r.ReinfI);
    visit("ReinfA", r.ReinfA);
    visit("ReinfZ", r.ReinfZ);
    visit("TotalI", r.TotalI);
}

// Passes MemberSpec values as well as numbers, so a visitor needs an overload that accepts them.
template <class Visitor>
void VisitFields(const LevelResult& r, Visitor&& visit)
{
    visit("Depth", r.Depth);
    visit("Span", r.Span);
    visit("EarthLoad", r.EarthLoad);
    visit("WaterLoad", r.WaterLoad);
    visit("Load", r.Load);
    visit("Reaction", r.Reaction);
    visit("ReactionAbove", r.ReactionAbove);
    visit("ReactionBelow", r.ReactionBelow);
    visit("SpanMoment", r.SpanMoment);
    visit("SpanMomentPos", r.SpanMomentPos);
    visit("LoadSlope", r.LoadSlope);
    visit("WaleMoment", r.WaleMoment);
    visit("StrutForce", r.StrutForce);
    visit("WaleZ", r.WaleZ);
    visit("WaleStress", r.WaleStress);
    visit("WaleMember", r.WaleMember);
    visit("WaleAllowable", r.WaleAllowable);
    visit("WaleSlenderness", r.WaleSlenderness);
    visit("WaleAllowableCase", r.WaleAllowableCase);
    visit("StrutLength", r.StrutLength);
    visit("StrutA", r.StrutA);
    visit("StrutR", r.StrutR);
    visit("StrutSlenderness", r.StrutSlenderness);
    visit("StrutStress", r.StrutStress);
    visit("StrutAllowable", r.StrutAllowable);
    visit("StrutMember", r.StrutMember);
}

template <class Visitor>
void VisitFields(const DiagramPoint& r, Visitor&& visit)
{
    visit("Depth", r.Depth);
    visit("Moment", r.Moment);
    visit("Shear", r.Shear);
}

// A double added to the record has to be added here too, or CheckResultsFinite will not see it.
// Strings and members are passed as well.
template <class Visitor>
void VisitFields(const PlateCalcResults& r, Visitor&& visit)
{
    visit("BeamSpacing", r.BeamSpacing);
    visit("MinReinfSize", r.MinReinfSize);
    visit("FixedEndMoment", r.FixedEndMoment);
    visit("RotationA", r.RotationA);
    visit("RotationB", r.RotationB);
    visit("RotationC", r.RotationC);
    visit("ArcEndMoment", r.ArcEndMoment);
    visit("MomentA1", r.MomentA1);
    visit("MomentB1", r.MomentB1);
    visit("MomentB2", r.MomentB2);
    visit("MomentC2", r.MomentC2);
    visit("MomentC3", r.MomentC3);
    visit("MomentD3", r.MomentD3);
    visit("ArcThrust", r.ArcThrust);
    visit("ShearA1", r.ShearA1);
    visit("ShearB1", r.ShearB1);
    visit("ShearB2", r.ShearB2);
    visit("ShearC2", r.ShearC2);
    visit("ShearC3", r.ShearC3);
    visit("ShearD3", r.ShearD3);
    visit("ReactionA", r.ReactionA);
    visit("ReactionB", r.ReactionB);
    visit("ReactionC", r.ReactionC);
    visit("ReactionD", r.ReactionD);
    visit("ReactionRatioA", r.ReactionRatioA);
    visit("ReactionRatioB", r.ReactionRatioB);
    visit("ReactionRatioC", r.ReactionRatioC);
    visit("ReactionRatioD", r.ReactionRatioD);
    visit("WaleEndCoef", r.WaleEndCoef);
    visit("CrownMoment", r.CrownMoment);
    visit("SpanMoment1", r.SpanMoment1);
    visit("SpanMoment2", r.SpanMoment2);
    visit("SpanMoment3", r.SpanMoment3);
    visit("SpanMomentPos1", r.SpanMomentPos1);
    visit("SpanMomentPos2", r.SpanMomentPos2);
    visit("SpanMomentPos3", r.SpanMomentPos3);
    visit("MaxSupportMoment", r.MaxSupportMoment);
    visit("MaxSupportMomentAt", r.MaxSupportMomentAt);
    visit("MaxMoment", r.MaxMoment);
    visit("MaxReaction", r.MaxReaction);
    visit("MaxReactionAt", r.MaxReactionAt);
    visit("ReinforcedZoneCount", r.ReinforcedZoneCount);
    visit("LevelSlotCount", r.LevelSlotCount);
    visit("TempForce", r.TempForce);
    visit("WaterLevelLoad", r.WaterLevelLoad);
    visit("DiagramCount", r.DiagramCount);
    visit("GoverningLevel", r.GoverningLevel);
    visit("BeamZ", r.BeamZ);
    visit("BeamMoment", r.BeamMoment);
    visit("BeamStress", r.BeamStress);
    visit("BeamAllowable", r.BeamAllowable);
    visit("BeamSlenderness", r.BeamSlenderness);
    visit("BeamAllowableCase", r.BeamAllowableCase);
    visit("BeamMember", r.BeamMember);
    visit("ConcreteArea", r.ConcreteArea);
    visit("ConcreteStress", r.ConcreteStress);
}

// Raises error 6 when a number of the record is not finite.
void CheckResultsFinite(const PlateCalcResults& results);

}  // namespace halvren
