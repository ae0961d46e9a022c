#include "halvren/data/table_database.h"

namespace halvren {

TableDatabase::TableDatabase(QString programPath, QString userCopyPath)
    : programPath_(std::move(programPath)), userCopyPath_(std::move(userCopyPath))
{
}

}  // namespace halvren
