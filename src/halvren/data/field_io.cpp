/*
 * Adds Halvren's conversions to the shared field readers.
 */
#include "halvren/data/field_io.h"

namespace halvren::field_io {

void Read(const StoredRow& row, const QString& name, BlankOrValue& out)
{
    const auto n = Number(row, name);
    // Without a stored number the caller's value stays as it was; only a stored 0 makes it blank.
    if (!n) {
        return;
    }
    out = *n == 0 ? BlankOrValue::Blank() : BlankOrValue(*n);
}

void ReadMember(const StoredRow& row, const QString& prefix, MemberSpec& out)
{
    // Reading asks for the column names without the count column.
    common::field_io::ReadMember(row, common::field_io::MemberColumnNames(prefix, false), out);
}

void WriteMember(platform::DbRecord& row, const QString& prefix, const MemberSpec& m, bool withCount)
{
    common::field_io::WriteMember(row, common::field_io::MemberColumnNames(prefix, withCount), m);
}

}  // namespace halvren::field_io
