#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace common {

// The row along the foot of a program's options dialog: 現在の設定を既定値とする at the left (the options
// become those of new projects), then OK, ｷｬﾝｾﾙ and 更新 (stores without closing) at the right.
struct OptionButtons {
    QPushButton* setDefault = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* update = nullptr;
};

// What differs between the programs: the object names and captions the dialog's own names give, whether
// the buttons take Enter when focused, and the handlers of the clicks.
struct OptionButtonRoles {
    const char* setDefaultName = "cmdSetDefault";
    const char* updateName = "cmdUpdate";
    QString setDefaultCaption = QStringLiteral("現在の設定を既定値とする");
    QString okCaption = QStringLiteral("&OK");
    bool autoDefault = false;
    std::function<void()> setDefault;
    std::function<void()> ok;
    std::function<void()> cancel;
    std::function<void()> update;
};

// Adds the row to the dialog's layout and connects the handlers.
OptionButtons AddOptionButtons(QDialog& dialog, QVBoxLayout& layout, const OptionButtonRoles& roles);

}  // namespace common
