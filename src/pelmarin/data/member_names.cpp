/*
 * Builds the texts the forms show for channel and angle entries, and finds entries again from such
 * a text or from the whole-number sizes a record stores. Two templates do the name work for both
 * kinds and take the formatter as an argument, so a text is found only under the details setting
 * it was built with. List entries count from 1; 0, -1 and -2 are results that point at no entry.
 * Channel and angle lists are passed non-const where names are built, because formatting writes to
 * the entry.
 */
#include "pelmarin/data/member_names.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

namespace pelmarin {

namespace {

const QString kDot = QStringLiteral("･");

// The lists hold thicknesses in mm, the records in whole tenths, so 6.5 becomes 65. Comparing the
// converted numbers avoids testing doubles for equality.
std::int16_t Tenths(double mm)
{
    return platform::CInt(mm * 10);
}

template <class List, class Format>
QString NameAt(int index, List& list, bool details, Format format)
{
    if (index < 1 || index > list.Count()) {
        return {};
    }
    return format(list(index), details);
}

// Without details, entries that share letter and height give the same text, and the first of them
// wins.
template <class List, class Format>
int IndexOfName(const QString& text, List& list, bool details, Format format)
{
    for (int i = 1; i <= list.Count(); ++i) {
        if (format(list(i), details) == text) {
            return i;
        }
    }
    return text.isEmpty() ? -1 : -2;
}

std::int16_t OutsideListH(int index)
{
    return index == -2 ? kUnlistedMember : std::int16_t(0);
}

}  // namespace

bool MemberKindValid(const MemberSpec& m)
{
    // An empty kind passes as well, and blanks around the letter do not count.
    return m.Kind.trimmed().size() <= 1;
}

int FindListedMember(const MemberSpec& m, const common::MemberList& list)
{
    return MemberKindValid(m) ? common::FindMemberIndex(m, list, kMemberMatch) : -1;
}

QString FormatChannelName(ChannelRow& entry, bool details)
{
    entry.Type = entry.Type.toUpper();
    QString name = entry.Type + QLatin1Char('-') + QString::number(entry.h);
    if (details) {
        name += kDot + QString::number(entry.b) + kDot + platform::CStr(entry.wt) + kDot + platform::CStr(entry.ft);
    }
    return name;
}

QString FormatAngleName(AngleRow& entry, bool details)
{
    entry.Type = entry.Type.toUpper();
    QString name = entry.Type + QLatin1Char('-') + QString::number(entry.h);
    if (details) {
        name += kDot + QString::number(entry.b) + kDot + platform::CStr(entry.t);
    }
    return name;
}

QString GetChannelName(int index, ChannelList& list, bool details)
{
    return NameAt(index, list, details, FormatChannelName);
}

QString GetAngleName(int index, AngleList& list, bool details)
{
    return NameAt(index, list, details, FormatAngleName);
}

int FindChannelByName(const QString& text, ChannelList& list, bool details)
{
    return IndexOfName(text, list, details, FormatChannelName);
}

int FindAngleByName(const QString& text, AngleList& list, bool details)
{
    return IndexOfName(text, list, details, FormatAngleName);
}

int FindChannelIndex(const ChannelSpec& spec, const ChannelList& list)
{
    // Answered before the search, which would otherwise end in -1 and read as a size not in the
    // list.
    if (spec.H == kNoMember) {
        return 0;
    }
    for (int i = 1; i <= list.Count(); ++i) {
        const ChannelRow& c = list(i);
        // An entry shown as "[-150･75･6.5･10" matches H 150, B 75, WT 65 and FT 100. The letter is
        // not compared.
        if (c.h == spec.H && c.b == spec.B && Tenths(c.wt) == spec.WT && Tenths(c.ft) == spec.FT) {
            return i;
        }
    }
    return -1;
}

int FindAngleIndex(const AngleSpec& spec, const AngleList& list)
{
    if (spec.H == kNoMember) {
        return 0;
    }
    for (int i = 1; i <= list.Count(); ++i) {
        const AngleRow& a = list(i);
        if (a.h == spec.H && a.b == spec.B && Tenths(a.t) == spec.T) {
            return i;
        }
    }
    return -1;
}

void GetChannelSpec(int index, const ChannelList& list, ChannelSpec& spec)
{
    // The results -1 and -2 of the name look-ups may be passed straight in; they are turned away
    // before the list is accessed.
    if (index < 1 || index > list.Count()) {
        spec = ChannelSpec{OutsideListH(index), 0, 0, 0};
        return;
    }
    const ChannelRow& c = list(index);
    spec = ChannelSpec{c.h, c.b, Tenths(c.wt), Tenths(c.ft)};
}

void GetAngleSpec(int index, const AngleList& list, AngleSpec& spec)
{
    if (index < 1 || index > list.Count()) {
        spec = AngleSpec{OutsideListH(index), 0, 0};
        return;
    }
    const AngleRow& a = list(index);
    spec = AngleSpec{a.h, a.b, Tenths(a.t)};
}

int FindSheetPileIndex(const QString& text, const SheetPileList& list)
{
    for (int i = 1; i <= list.Count(); ++i) {
        if (list(i).Name == text) {
            return i;
        }
    }
    return -1;
}

}  // namespace pelmarin
