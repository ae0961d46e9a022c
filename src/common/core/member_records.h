#pragma once

#include "platform/vb/bounded_array.h"

#include <QString>

#include <cstdint>

namespace common {

// A member reference: section letter, sizes in mm, web and flange thickness in 0.1 mm, members side by
// side. H = -999 means none, H = -1 a typed member that is not in the list.
struct MemberSpec {
    QString Kind;
    std::int16_t H = 0;
    std::int16_t B = 0;
    std::int16_t Tw = 0;
    std::int16_t Tf = 0;
    std::int16_t Count = 0;
    bool Lease = false;  // not stored in the file

    bool operator==(const MemberSpec&) const = default;
};

// One steel member of a member query. Count is the number of members side by side that the row stands
// for; a catalogue without doubled members leaves it 1.
struct MemberSection {
    std::int16_t h = 0;
    std::int16_t b = 0;
    double wt = 0;
    double ft = 0;
    double iy = 0;
    double rz = 0;
    double zy = 0;
    double A = 0;
    double w = 0;
    QString KIND;
    QString Type;
    std::int16_t Count = 1;

    bool operator==(const MemberSection&) const = default;
};

using MemberList = platform::OneBasedList<MemberSection>;

}  // namespace common
