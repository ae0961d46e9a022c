#pragma once

#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <cstdint>

namespace halvren {

// First index of the list whose sizes match the member (Kind and Count are not compared); -1 when none.
std::int16_t FindMemberIndex(const MemberSpec& spec, const MemberList& list);

// Fills spec from list(index). Outside the list: H -1 for index -2, else 0; Kind is left as it was.
// With mode 2 a lease entry (KIND "B" or "R") sets Lease and other entries keep it.
void GetMemberSpec(int index, const MemberList& list, MemberSpec& spec, std::int16_t mode);

}  // namespace halvren
