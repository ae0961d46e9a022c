/*
 * Builds a project's data file by copying a built example and running the project's SQL on the
 * copy, and formats the numbers written into such SQL.
 */
#include "sweep_project.h"

#include "platform/db/database.h"

#include <QFile>

#include <cmath>

namespace drawing::testing {

void WriteSweepProject(const SweepProject& project, const QString& builtExample, const QString& password,
                       const QString& target, const QString& extra)
{
    // QFile::copy does not overwrite, so a file left from an earlier run has to go first.
    QFile::remove(target);
    if (!QFile::copy(builtExample, target))
        throw std::runtime_error("cannot copy " + builtExample.toStdString() + " to " + target.toStdString());
    // The copy takes over the example's permissions, and a read-only copy could not be changed by
    // the SQL.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    platform::Database db = platform::Database::Open(target, password);
    // A scratch file: not worth a wait for the disk after every statement.
    db.ExecuteScript(QStringLiteral("PRAGMA synchronous = OFF;\n") + project.sql + extra);
    db.Close();
}

QString SqlNumber(double value)
{
    // Rounds to three decimals: 0.15749 becomes 157 thousandths, written "0.157".
    return QString::number(std::round(value * 1000) / 1000, 'g', 10);
}

}  // namespace drawing::testing
