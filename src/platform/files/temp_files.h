#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace platform {

// The user's own temporary folder (<system temp>/vessor-<uid>, mode 0700), kept between runs for files
// that outlive a session such as a never-saved new project. Raises 75 when it cannot be made private
// (it exists and belongs to someone else, or is not a folder).
QString UserTempFolder();

// The session's private folder inside UserTempFolder(), mode 0700. The owner (the application) keeps one
// for the run; the folder and everything in it is removed when the owner goes. The folders of sessions
// that were killed are removed when the next one starts.
class PrivateTempFolder {
public:
    // `parent` empty: inside UserTempFolder().
    explicit PrivateTempFolder(const QString& parent = {});
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    QString Path() const;

    // A new, empty, unique file whose name begins with `prefix` ("&HV", "&hv") and ends with `suffix`.
    // Raises 75 when it cannot be created.
    QString NewTempFile(const QString& prefix, const QString& suffix = {}) const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    int claim_ = -1;
};

}  // namespace platform
