/*
 * Turns an error number into an exception that carries the number, its text and a finished
 * message. RaiseVbError throws through the one-argument constructor, which looks the text up with
 * VbErrorText and passes both on to the two-argument constructor, where the members are set.
 */
#include "platform/vb/vb_error.h"

namespace platform {

QString VbErrorText(int number)
{
    switch (number) {
    case kErrInvalidCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case kErrOverflow: return QStringLiteral("オーバーフローしました。");
    case kErrOutOfMemory: return QStringLiteral("メモリが不足しています。");
    case kErrSubscript: return QStringLiteral("インデックスが有効範囲にありません。");
    case kErrDivisionByZero: return QStringLiteral("0 で除算しました。");
    case kErrTypeMismatch: return QStringLiteral("型が一致しません。");
    case kErrBadFileName: return QStringLiteral("ファイル名または番号が不正です。");
    case kErrFileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case kErrFileAlreadyOpen: return QStringLiteral("ファイルは既に開かれています。");
    case kErrDeviceIo: return QStringLiteral("デバイス I/O エラーです。");
    case kErrFileExists: return QStringLiteral("既に同名のファイルが存在しています。");
    case kErrDiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case kErrInputPastEnd: return QStringLiteral("ファイルにこれ以上データがありません。");
    case kErrPermissionDenied: return QStringLiteral("書き込みできません。");
    case kErrPathFileAccess: return QStringLiteral("パス名が無効です。");
    case kErrPathNotFound: return QStringLiteral("パスが見つかりません。");
    case kErrObjectNotSet: return QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。");
    case kErrInvalidNull: return QStringLiteral("Null の使い方が不正です。");
    case kErrUserCancel: return QStringLiteral("キャンセルされました。");
    case kErrAutoDesignFailed: return QStringLiteral("残念ですが、自動計算は失敗しました。!!");
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}

VbError::VbError(int number) : VbError(number, VbErrorText(number)) {}

// Members are initialised in the order the class declares them, so description_ already holds the
// text when what_ is built from it; moving what_ ahead of it in the class would break this. Number
// 6 gives "6: オーバーフローしました。". The message is stored because what() returns a pointer into it.
VbError::VbError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toStdString())
{}

void RaiseVbError(int number)
{
    throw VbError(number);
}

}  // namespace platform
