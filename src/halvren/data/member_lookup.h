#pragma once

#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <QString>

namespace halvren {

// "H-300", or with full "H-300･300･10･15"; the entry's letter is stored back upper-cased.
QString FormatMemberName(MemberSection& entry, bool full);
QString GetMemberName(int index, MemberList& list, bool full);
// -1 when absent and text is empty, -2 when absent and text is not.
int FindMemberByName(const QString& text, MemberList& list, bool full);
// First entry whose h, b, wt × 10 and ft × 10 (rounded) equal the member's H, B, Tw, Tf; -1 when none.
int FindMemberIndex(const MemberSpec& spec, const MemberList& list);
// Fills spec from entry index; mode 2 marks lease members (KIND "B" or "R").
void GetMemberSpec(int index, const MemberList& list, MemberSpec& spec, int mode);

}  // namespace halvren
