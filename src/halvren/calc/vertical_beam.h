#pragma once

#include "halvren/calc/calc_session.h"

#include <cstdint>

namespace halvren {

// Level depths, spans, line loads and reactions of the vertical beam (once per run).
void CalcLevelLoads(CalcSession& session);

// Moment of a trapezoidal line load of length b (load c at its near end, d at its far end) about a
// point at distance a before the near end.
double TrapezoidMoment(double a, double b, double c, double d);

// The vertical beam with one candidate of the vertical-beam list (1-based).
void CalcVerticalBeam(CalcSession& session, int memberIndex);
void CalcTopCantilever(CalcSession& session);
void CalcBeamSpan(CalcSession& session, int level);

// Allowable bending compressive stress for the length l (m) between fixed points of the flange.
double LateralBucklingAllowable(const CalcSession& session, double length, const MemberSection& member,
                                double& slenderness, std::int16_t& allowableCase);

}  // namespace halvren
