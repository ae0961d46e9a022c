#pragma once

// Halvren's own field readers on top of the shared ones (common/data/field_io.h): a blank-or-value input
// and a member's group of columns.

#include "common/data/field_io.h"
#include "halvren/data/records.h"

namespace halvren::field_io {

using common::field_io::FirstRow;
using common::field_io::IsNullOrMissing;
using common::field_io::Number;
using common::field_io::Read;
using common::field_io::ReadByte;
using common::field_io::ReadPlotPositions;
using common::field_io::RewriteRows;
using common::field_io::RowsOf;
using common::field_io::StoredRow;
using common::field_io::WritePlotPositions;

// A stored 0 or Null is a blank input.
void Read(const StoredRow& row, const QString& name, BlankOrValue& out);

// A member from its column group prefix + _Tp/_H/_B/_Wt/_FT (any case); Count is always 1.
void ReadMember(const StoredRow& row, const QString& prefix, MemberSpec& out);
void WriteMember(platform::DbRecord& row, const QString& prefix, const MemberSpec& m, bool withCount);

}  // namespace halvren::field_io
