#pragma once

// The designations printed for the members of a braced shaft and the outlines of the deck's channels and
// angles.

#include "drawing/core/annotation_format.h"
#include "drawing/core/plot_sub.h"
#include "pelmarin/data/records.h"

#include <QString>

namespace pelmarin {

// "2H-300*300*10*15" (withCount and more than one member) or "H-300*300*10*15"; "" for an empty member.
QString FormatSectionName(const MemberSpec& m, bool withCount, drawing::SectionSizes* sizes = nullptr);
// "[-150*75*6.5*10"; "" for an empty channel (H = -999).
QString FormatChannelName(const ChannelSpec& c, drawing::SectionSizes* sizes = nullptr);
// "L-100*75*7"; "" for an empty angle. sizes->Tw holds the thickness.
QString FormatAngleName(const AngleSpec& a, drawing::SectionSizes* sizes = nullptr);

// A channel or an angle: kind 1 cross-section, 2 side view, 3 seen from above; code ones digit the anchor
// across, tens the anchor along, hundreds the open ends. scale: paper mm per mm. Nothing for H 0 or -999.
void DrawChannelOutline(drawing::PlotSub& plot, double x, double y, double length, int kind, int code,
                        const ChannelSpec& c, double angle, double scale);
void DrawAngleOutline(drawing::PlotSub& plot, double x, double y, double length, int kind, int code, const AngleSpec& a,
                      double angle, double scale);

}  // namespace pelmarin
