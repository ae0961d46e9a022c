#include "halvren/data/field_io.h"

namespace halvren::field_io {

void Read(const StoredRow& row, const QString& name, BlankOrValue& out)
{
    const auto n = Number(row, name);
    if (!n) {
        return;
    }
    out = *n == 0 ? BlankOrValue::Blank() : BlankOrValue(*n);
}

void ReadMember(const StoredRow& row, const QString& prefix, MemberSpec& out)
{
    Read(row, prefix + QStringLiteral("_Tp"), out.Kind);
    Read(row, prefix + QStringLiteral("_H"), out.H);
    Read(row, prefix + QStringLiteral("_B"), out.B);
    Read(row, prefix + QStringLiteral("_Wt"), out.Tw);
    Read(row, prefix + QStringLiteral("_FT"), out.Tf);
    out.Count = 1;
}

void WriteMember(platform::DbRecord& row, const QString& prefix, const MemberSpec& m, bool withCount)
{
    row.Set(prefix + QStringLiteral("_Tp"), m.Kind);
    row.Set(prefix + QStringLiteral("_H"), int(m.H));
    row.Set(prefix + QStringLiteral("_B"), int(m.B));
    row.Set(prefix + QStringLiteral("_Wt"), int(m.Tw));
    row.Set(prefix + QStringLiteral("_FT"), int(m.Tf));
    if (withCount) {
        row.Set(prefix + QStringLiteral("_Nh"), int(m.Count));
    }
}

}  // namespace halvren::field_io
