#pragma once

#include <QString>

namespace common {

// A table's field name as the code spells it (plain ASCII).
inline QString FieldName(const char* name)
{
    return QString::fromLatin1(name);
}

}  // namespace common
