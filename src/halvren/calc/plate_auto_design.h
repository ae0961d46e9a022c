#pragma once

#include "halvren/calc/calc_session.h"
#include "platform/vb/vb_error.h"

#include <QString>

#include <optional>
#include <vector>

namespace halvren {

inline const QString kAutoDesignFailedMessage = QStringLiteral("残念ですが、自動計算は失敗しました。!!");

enum class AutoDesignKind {
    WithPlateWidth,  // 割付考慮: zone bottoms on whole plate widths or reinforcement spacings
    LimitPosition,   // 限界位置: zone bottoms at the limit depth cut to millimetres
};

// One zone found by the automatic plate design.
struct AutoPlateZone {
    double bottom = 0;   // below the top of the lining (m)
    double length = 0;   // bottom less the bottom of the zone above (m)
    int plateIndex = 0;  // in the plate list
    int reinfIndex = 0;  // in the reinforcement list; 0 = none
    double spacing = 0;  // reinforcement spacing (m)
};

struct AutoDesignOutcome {
    std::vector<AutoPlateZone> zones;  // the zones found, also when the search failed
    // The last zone reaches the excavation bottom. Neither complete nor an error: the trial limit ended
    // the search.
    bool complete = false;
    std::optional<platform::VbError> error;  // 1801 or the error that ended the search
};

// Finds zone by zone from the top the deepest bottom at which the ring still passes, for the plate
// plateIndex and reinforcement restricted to member restriction (0 = any, in list order).
AutoDesignOutcome PlateAutoDesign(const ShaftInputData& data, const OptionSettings& options,
                                  const CalcCatalogue& catalogue, AutoDesignKind kind, int plateIndex, int restriction,
                                  platform::JobContext& job = platform::JobContext::None());

}  // namespace halvren
