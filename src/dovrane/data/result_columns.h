#pragma once

// The result tables a finished earth-retaining calculation leaves in its data file: the earth-retaining
// program writes them, the shaft-drawing import reads them. One list of names for both sides; a reader
// compares them without regard to case. h, b and the counts are whole numbers; web and flange thicknesses
// keep their decimals (6.5 mm).

#include <QLatin1StringView>
#include <QString>

namespace dovrane::result_columns {

inline const QString kTable1 = QStringLiteral("計算結果１");
inline const QString kTable2 = QStringLiteral("計算結果２");
inline const QString kTable3 = QStringLiteral("計算結果３");

// One H-section member: height, flange width, web and flange thickness (mm) and the count. A soldier
// pile has no count column.
struct MemberColumns {
    QLatin1StringView h, b, wt, ft, n;
};

// 計算結果１, one row.
inline constexpr QLatin1StringView kDate{"Date"};
inline constexpr QLatin1StringView kDepth{"Depth"};
inline constexpr QLatin1StringView kNeire{"Neire"};
inline constexpr QLatin1StringView kYaita{"Yaita"};
inline constexpr QLatin1StringView kYtW{"YtW"};
inline constexpr QLatin1StringView kYtH{"YtH"};
inline constexpr MemberColumns kPile{QLatin1StringView("OyH"), QLatin1StringView("OyB"), QLatin1StringView("OyWt"),
                                     QLatin1StringView("Oyft"), QLatin1StringView()};
inline constexpr QLatin1StringView kOySpn{"OySpn"};
inline constexpr QLatin1StringView kBreadth{"Breadth"};
inline constexpr QLatin1StringView kLength{"Length"};
inline constexpr QLatin1StringView kNDan{"NDan"};
inline constexpr QLatin1StringView kNYkYt{"NYkYt"};
inline constexpr QLatin1StringView kNHrCs{"NHrCs"};
inline constexpr QLatin1StringView kNKrCs{"NKrCs"};
inline constexpr QLatin1StringView kNHiCs{"NHiCs"};
inline constexpr QLatin1StringView kErrFt{"ErrFt"};
inline constexpr QLatin1StringView kErrWn{"ErrWn"};

// 計算結果２, one row per strut level from the top.
inline constexpr QLatin1StringView kDanH{"DanH"};
inline constexpr QLatin1StringView kKasoH{"KasoH"};
inline constexpr MemberColumns kWale{QLatin1StringView("HrH"), QLatin1StringView("HrB"), QLatin1StringView("HrWt"),
                                     QLatin1StringView("Hrft"), QLatin1StringView("HrN")};
inline constexpr MemberColumns kStrut1{QLatin1StringView("Kr1H"), QLatin1StringView("Kr1B"), QLatin1StringView("Kr1Wt"),
                                       QLatin1StringView("Kr1ft"), QLatin1StringView("Kr1N")};
inline constexpr MemberColumns kStrut2{QLatin1StringView("Kr2H"), QLatin1StringView("Kr2B"), QLatin1StringView("Kr2Wt"),
                                       QLatin1StringView("Kr2ft"), QLatin1StringView("Kr2N")};
inline constexpr MemberColumns kCornerBrace{QLatin1StringView("HiH"), QLatin1StringView("HiB"),
                                            QLatin1StringView("HiWt"), QLatin1StringView("Hift"),
                                            QLatin1StringView("HiN")};
inline constexpr QLatin1StringView kR{"R"};

// 計算結果３, one row per lagging zone from the top.
inline constexpr QLatin1StringView kLoc{"Loc"};
inline constexpr QLatin1StringView kT{"T"};

}  // namespace dovrane::result_columns
