#pragma once

#include <QString>

#include <exception>
#include <string>

namespace platform {

// Runtime error numbers the programs raise or meet.
inline constexpr int kErrInvalidCall = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrOutOfMemory = 7;
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrDivisionByZero = 11;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrBadFileName = 52;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrFileAlreadyOpen = 55;
inline constexpr int kErrDeviceIo = 57;
inline constexpr int kErrFileExists = 58;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrObjectNotSet = 91;
inline constexpr int kErrInvalidNull = 94;
// The programs' own numbers.
inline constexpr int kErrUserCancel = 1300;
inline constexpr int kErrAutoDesignFailed = 1801;

// The runtime's Japanese text for a number; "アプリケーション定義またはオブジェクト定義のエラーです。" for others.
QString VbErrorText(int number);

// The one exception type of the suite: thrown where the programs raise an error, caught where they handle it.
class VbError : public std::exception {
public:
    explicit VbError(int number);
    VbError(int number, QString description);

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

[[noreturn]] void RaiseVbError(int number);

}  // namespace platform
