#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace common {

// Held by a running copy of a program for the whole run; a second copy finds it taken.
class SingleInstanceLock {
public:
    // lockFolder: where the lock lives (the user's temporary folder).
    SingleInstanceLock(const QString& programName, const QString& lockFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when another copy of the program holds the lock.
    bool AnotherCopyRunning() const { return !held_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

}  // namespace common
