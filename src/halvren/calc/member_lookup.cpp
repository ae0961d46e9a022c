/*
 * Translates between member sizes and 1-based list indexes: one function finds the entry for a
 * given size, the other writes an entry back as a member, or clears the sizes when the index is
 * outside the list.
 */
#include "halvren/calc/member_lookup.h"

#include "platform/vb/numbers.h"

namespace halvren {

std::int16_t FindMemberIndex(const MemberSpec& spec, const MemberList& list)
{
    for (int i = 1; i <= list.Count(); ++i) {
        const MemberSection& m = list[i];
        // Members keep thicknesses in whole tenths, so a listed 6.5 is compared as 65.
        if (m.h == spec.H && m.b == spec.B && platform::CInt(m.wt * 10) == spec.Tw &&
            platform::CInt(m.ft * 10) == spec.Tf) {
            return static_cast<std::int16_t>(i);
        }
    }
    return -1;
}

void GetMemberSpec(int index, const MemberList& list, MemberSpec& spec, std::int16_t mode)
{
    if (!list.InRange(index)) {
        spec.H = index == -2 ? -1 : 0;
        spec.B = 0;
        spec.Tw = 0;
        spec.Tf = 0;
        // Count tells a filled member, 1, from a missing one, 0.
        spec.Count = 0;
        spec.Lease = false;
        return;
    }
    const MemberSection& m = list[index];
    spec.Kind = m.Type;
    spec.H = m.h;
    spec.B = m.b;
    spec.Tw = platform::CInt(m.wt * 10);
    spec.Tf = platform::CInt(m.ft * 10);
    spec.Count = 1;
    if (mode == 2) {
        if (m.KIND == QLatin1String("B") || m.KIND == QLatin1String("R")) {
            spec.Lease = true;
        }
    } else {
        spec.Lease = false;
    }
}

}  // namespace halvren
