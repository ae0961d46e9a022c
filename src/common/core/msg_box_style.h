#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace common {

// Return codes of the program's message box, as the system message box numbers them.
enum MsgBoxCode : int {
    kMsgOk = 1,
    kMsgCancel = 2,
    kMsgAbort = 3,
    kMsgRetry = 4,
    kMsgIgnore = 5,
    kMsgYes = 6,
    kMsgNo = 7,
};

// Style bits: button set (& 15), icon (& 240), default button (& 3840), system-modal (4096).
enum MsgBoxStyle : int {
    kMsgOkOnly = 0,
    kMsgOkCancel = 1,
    kMsgAbortRetryIgnore = 2,
    kMsgYesNoCancel = 3,
    kMsgYesNo = 4,
    kMsgRetryCancel = 5,
    kMsgCritical = 16,
    kMsgQuestion = 32,
    kMsgExclamation = 48,
    kMsgInformation = 64,
    kMsgDefaultButton2 = 256,
    kMsgDefaultButton3 = 512,
    kMsgSystemModal = 4096,
};

enum class MsgBoxIcon { None, Critical, Question, Exclamation, Information };

struct MsgBoxButton {
    QString caption;
    int code = kMsgOk;
};

// What a style and a prompt ask of the box, before any measuring.
struct MsgBoxContent {
    QStringList lines;                  // the prompt cut at every "|"
    std::vector<MsgBoxButton> buttons;  // left to right
    MsgBoxIcon icon = MsgBoxIcon::None;
    int defaultButton = 0;  // index into buttons
    int cancelButton = -1;  // index of the button Esc presses; -1 when there is none
    bool systemModal = false;
};

MsgBoxContent DescribeMsgBox(const QString& prompt, int style);

// Placement of the box in twips, given the widest measured line and the height of one text line.
struct MsgBoxLayout {
    int labelLeft = 0;
    int labelTop = 0;
    int labelWidth = 0;
    int labelHeight = 0;
    int buttonTop = 0;
    std::vector<int> buttonLefts;
    int formWidth = 0;
    int formHeight = 0;
};

inline constexpr int kMsgBoxButtonWidth = 1200;
inline constexpr int kMsgBoxButtonHeight = 320;
inline constexpr int kMsgBoxIconLeft = 240;
inline constexpr int kMsgBoxIconTop = 120;
inline constexpr int kMsgBoxIconSize = 480;

MsgBoxLayout LayoutMsgBox(const MsgBoxContent& content, int widestLineTwips, int lineHeightTwips);

}  // namespace common
