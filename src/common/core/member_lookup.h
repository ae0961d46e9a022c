#pragma once

#include "common/core/member_records.h"

#include <QString>
#include <QStringList>

namespace common {

// Where the programs differ in matching a member reference against a list.
struct MemberMatch {
    // A reference with H = -999 (no member) is index 0, the "none" entry the lists show first.
    bool noneIsIndexZero = false;
    // The number of members side by side must agree as well as the sizes.
    bool compareCount = false;
};

// "H-300", with full "H-300･300･10･15", and "2H-…" for a doubled member; the entry's letter is stored
// back upper-cased.
QString FormatMemberName(MemberSection& entry, bool full);
QString GetMemberName(int index, MemberList& list, bool full);
// The names of a list that a user picks from, one per entry in list order: the short name, with the
// breadth added ("H-300･305") where another entry has the same short name, and the full name where the
// breadth is shared too.
QStringList DistinctMemberNames(MemberList& list);
// -1 when absent and text is empty, -2 when absent and text is not.
int FindMemberByName(const QString& text, MemberList& list, bool full);
// First entry whose h, b, wt × 10 and ft × 10 (rounded) equal the member's H, B, Tw, Tf; -1 when none.
int FindMemberIndex(const MemberSpec& spec, const MemberList& list, MemberMatch match = {});
// Fills spec from entry index; mode 2 marks lease members (KIND "B" or "R"). Outside the list, H is -1
// for index -2 (a typed name not in the list) and 0 otherwise, the kind is kept.
void GetMemberSpec(int index, const MemberList& list, MemberSpec& spec, int mode);

}  // namespace common
