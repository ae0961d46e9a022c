#pragma once

// Display names of channels and angles and the look-ups between list entries, member references and
// the names the forms show. Sections use the shared member look-ups (common/core/member_lookup.h) with
// the matching rules of this program (MemberMatchRules).

#include "common/core/member_lookup.h"
#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"

#include <QString>

namespace pelmarin {

// A reference to no member is entry 0 (使用しない), and single and double members never match each other.
inline constexpr common::MemberMatch kMemberMatch{true, true};

// A stored member's kind is the one letter of its section ("H", "C" ...), or none (read as H); a longer one
// is no section of the lists.
bool MemberKindValid(const MemberSpec& m);
// The list entry of a stored member (FindMemberIndex with kMemberMatch); -1 when its kind is no section
// letter, so that a window shows it as not chosen, as the check refuses it.
int FindListedMember(const MemberSpec& m, const common::MemberList& list);

// "[-150", with details "[-150･75･6.5･10"; the entry's letter is stored back upper-cased.
QString FormatChannelName(ChannelRow& entry, bool details);
// "L-125", with details "L-125･75･7".
QString FormatAngleName(AngleRow& entry, bool details);

QString GetChannelName(int index, ChannelList& list, bool details);
QString GetAngleName(int index, AngleList& list, bool details);
// The first entry showing text; -1 when none and text is empty, -2 when none and text is not.
int FindChannelByName(const QString& text, ChannelList& list, bool details);
int FindAngleByName(const QString& text, AngleList& list, bool details);
// 0 for no member (H = -999), else the first entry of the same sizes; -1 when none.
int FindChannelIndex(const ChannelSpec& spec, const ChannelList& list);
int FindAngleIndex(const AngleSpec& spec, const AngleList& list);
// Fills spec from entry index; outside the list H is -1 for index -2 (a typed name not in the list) and 0
// otherwise, the other sizes 0.
void GetChannelSpec(int index, const ChannelList& list, ChannelSpec& spec);
void GetAngleSpec(int index, const AngleList& list, AngleSpec& spec);
// The first sheet pile named exactly text; -1 when none.
int FindSheetPileIndex(const QString& text, const SheetPileList& list);

}  // namespace pelmarin
