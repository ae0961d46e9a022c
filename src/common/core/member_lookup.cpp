/*
 * Turns entries of a member list into display names and finds entries again by name or by sizes.
 * FormatMemberName builds the names for both directions, so FindMemberByName matches what
 * GetMemberName returns for the same full flag. It also upper-cases the entry's Type in place,
 * which is why the naming functions take a mutable list. FindMemberIndex and GetMemberSpec convert
 * list thicknesses to the whole tenths that a MemberSpec holds.
 */
#include "common/core/member_lookup.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

namespace common {

QString FormatMemberName(MemberSection& entry, bool full)
{
    entry.Type = entry.Type.toUpper();
    const QString count = entry.Count >= 2 ? QString::number(entry.Count) : QString();
    QString name = count + entry.Type + QLatin1Char('-') + QString::number(entry.h);
    if (full) {
        const QString dot = QStringLiteral("･");
        name += dot + QString::number(entry.b) + dot + platform::CStr(entry.wt) + dot + platform::CStr(entry.ft);
    }
    return name;
}

QString GetMemberName(int index, MemberList& list, bool full)
{
    if (index < 1 || index > list.Count()) {
        return {};
    }
    return FormatMemberName(list(index), full);
}

QStringList DistinctMemberNames(MemberList& list)
{
    const auto names = [&list](const auto& name) {
        QStringList out;
        for (int i = 1; i <= list.Count(); ++i)
            out << name(list(i));
        return out;
    };
    const QStringList shortNames = names([](MemberSection& m) { return FormatMemberName(m, false); });
    const QStringList withBreadth =
        names([](MemberSection& m) { return FormatMemberName(m, false) + QStringLiteral("･") + QString::number(m.b); });
    const QStringList fullNames = names([](MemberSection& m) { return FormatMemberName(m, true); });
    QStringList distinct;
    // The three name lists share the list's order, so i means the same entry in each. Entries with
    // equal full names still come out as duplicates.
    for (qsizetype i = 0; i < shortNames.size(); ++i) {
        if (shortNames.count(shortNames[i]) == 1)
            distinct << shortNames[i];
        else if (withBreadth.count(withBreadth[i]) == 1)
            distinct << withBreadth[i];
        else
            distinct << fullNames[i];
    }
    return distinct;
}

int FindMemberByName(const QString& text, MemberList& list, bool full)
{
    for (int i = 1; i <= list.Count(); ++i) {
        if (FormatMemberName(list(i), full) == text) {
            return i;
        }
    }
    // A formatted name contains at least the hyphen, so empty text can't match and ends here as
    // -1.
    return text.isEmpty() ? -1 : -2;
}

int FindMemberIndex(const MemberSpec& spec, const MemberList& list, MemberMatch match)
{
    if (match.noneIsIndexZero && spec.H == -999) {
        return 0;
    }
    for (int i = 1; i <= list.Count(); ++i) {
        const MemberSection& m = list(i);
        // A wt of 6.5 compares as 65; rounding absorbs the inexactness of the floating-point
        // product.
        if (m.h == spec.H && m.b == spec.B && platform::CInt(m.wt * 10) == spec.Tw &&
            platform::CInt(m.ft * 10) == spec.Tf && (!match.compareCount || m.Count == spec.Count)) {
            return i;
        }
    }
    return -1;
}

void GetMemberSpec(int index, const MemberList& list, MemberSpec& spec, int mode)
{
    if (index < 1 || index > list.Count()) {
        // -2 is FindMemberByName's result for unmatched text. Index 0 gives H = 0, not -999.
        spec.H = index == -2 ? -1 : 0;
        spec.B = 0;
        spec.Tw = 0;
        spec.Tf = 0;
        spec.Count = 0;
        spec.Lease = false;
        return;
    }
    const MemberSection& m = list(index);
    spec.Kind = m.Type;
    spec.H = m.h;
    spec.B = m.b;
    spec.Tw = platform::CInt(m.wt * 10);
    spec.Tf = platform::CInt(m.ft * 10);
    spec.Count = m.Count;
    // Mode 2 only ever sets Lease, so for another KIND the caller's value stays.
    if (mode == 2) {
        if (m.KIND == QLatin1String("B") || m.KIND == QLatin1String("R")) {
            spec.Lease = true;
        }
    } else {
        spec.Lease = false;
    }
}

}  // namespace common
