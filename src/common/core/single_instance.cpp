/*
 * Tries once, without waiting, to take a lock file named after the program, and remembers the
 * outcome.
 */
#include "common/core/single_instance.h"

#include <QDir>
#include <QLockFile>

namespace common {

SingleInstanceLock::SingleInstanceLock(const QString& programName, const QString& lockFolder)
    : lock_(std::make_unique<QLockFile>(QDir(lockFolder).filePath(programName + QStringLiteral(".running"))))
{
    // With 0 a lock does not expire by age, however long the first copy runs.
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
}

// Defined here because the header only declares QLockFile, and unique_ptr needs the full type to
// delete it.
SingleInstanceLock::~SingleInstanceLock() = default;

}  // namespace common
