#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace drawing {

// A number with |digits| decimals; digits <= 0 drops the decimals when the fraction is below
// 10^(digits - 1) or the value is whole but for binary noise. Rounded half away from zero after removing
// that noise.
QString FormatNumber(double value, int digits);

// FormatNumber(x, -1) of every number, joined by "*".
QString JoinNumbers(const std::vector<double>& numbers);

// The sizes of a member in mm (web and flange thickness converted from tenths) and its count.
struct SectionSizes {
    double H = 0;
    double B = 0;
    double Tw = 0;
    double Tf = 0;
    std::int16_t count = 0;
};

// The sizes of a member given as FormatSectionName takes it; none for h = -999, an empty member.
std::optional<SectionSizes> MemberSizes(int h, int b, int tw, int tf, int count);

// "2H-300*300*10*15": the count when above 1, the kind, "-", the four sizes (web and flange thickness in
// tenths of a millimetre); empty with count 0 for h = -999 (the sizes are then left as given).
QString FormatSectionName(const QString& kind, int h, int b, int tw, int tf, int count, SectionSizes* sizes);

// The same for any member record with the fields Kind, H, B, Tw, Tf and Count.
template <class Member>
QString FormatSectionName(const Member& m, SectionSizes* sizes = nullptr)
{
    return FormatSectionName(m.Kind, m.H, m.B, m.Tw, m.Tf, m.Count, sizes);
}

// The outline of one steel H-section as a point list and its stroke digits (1 move, 2 draw, 0 skip):
// kind 1 cross-section, 2 side view, 3 plan view; other kinds give no points.
struct SectionOutline {
    std::vector<QPointF> points;
    QString digits;
};
SectionOutline BuildSectionOutline(int kind, int verticalAnchor, int horizontalAnchor, int openEnds, double h, double b,
                                   double tw, double tf, double length);

}  // namespace drawing
