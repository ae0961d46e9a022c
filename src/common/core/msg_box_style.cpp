/*
 * Decodes a prompt and a numeric style into the lines, buttons, icon and defaults of a message
 * box, then works out its placement in twips. DescribeMsgBox runs first and LayoutMsgBox takes its
 * result; in between the caller measures the lines, because the layout needs the widest one and
 * the line height. Neither opens a window.
 */
#include "common/core/msg_box_style.h"

#include <algorithm>

namespace common {

namespace {

// The order here is the order on screen, and defaultButton and cancelButton index into it. A set
// without a case gets OK alone.
std::vector<MsgBoxButton> ButtonSet(int set)
{
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("ｷｬﾝｾﾙ");
    const QString yes = QStringLiteral("はい(&Y)");
    const QString no = QStringLiteral("いいえ(&N)");
    const QString retry = QStringLiteral("再試行(&R)");
    switch (set) {
    case kMsgOkCancel: return {{ok, kMsgOk}, {cancel, kMsgCancel}};
    case kMsgAbortRetryIgnore:
        return {{QStringLiteral("中止(&A)"), kMsgAbort}, {retry, kMsgRetry}, {QStringLiteral("無視(&I)"), kMsgIgnore}};
    case kMsgYesNoCancel: return {{yes, kMsgYes}, {no, kMsgNo}, {cancel, kMsgCancel}};
    case kMsgYesNo: return {{yes, kMsgYes}, {no, kMsgNo}};
    case kMsgRetryCancel: return {{retry, kMsgRetry}, {cancel, kMsgCancel}};
    default: return {{ok, kMsgOk}};
    }
}

}  // namespace

MsgBoxContent DescribeMsgBox(const QString& prompt, int style)
{
    MsgBoxContent content;
    content.lines = prompt.split(QLatin1Char('|'));
    // Style 292 = 256 + 32 + 4 gives Yes/No, the question icon and default index 1.
    content.buttons = ButtonSet(style & 15);
    for (size_t i = 0; i < content.buttons.size(); ++i)
        if (content.buttons[i].code == kMsgCancel)
            content.cancelButton = static_cast<int>(i);
    switch (style & 240) {
    case kMsgCritical: content.icon = MsgBoxIcon::Critical; break;
    case kMsgQuestion: content.icon = MsgBoxIcon::Question; break;
    case kMsgExclamation: content.icon = MsgBoxIcon::Exclamation; break;
    case kMsgInformation: content.icon = MsgBoxIcon::Information; break;
    default: content.icon = MsgBoxIcon::None; break;
    }
    // A default beyond the buttons shown falls back to the first, as the box has no such button.
    const int wanted = (style & 3840) == kMsgDefaultButton2 ? 1 : (style & 3840) == kMsgDefaultButton3 ? 2 : 0;
    content.defaultButton = wanted < static_cast<int>(content.buttons.size()) ? wanted : 0;
    // The mask keeps all bits from 4096 up, so another high bit beside it makes this false.
    content.systemModal = (style & -4096) == kMsgSystemModal;
    return content;
}

MsgBoxLayout LayoutMsgBox(const MsgBoxContent& content, int widestLineTwips, int lineHeightTwips)
{
    MsgBoxLayout layout;
    const int n = static_cast<int>(content.buttons.size());
    const int rowWidth = n * kMsgBoxButtonWidth + (n - 1) * 120;
    const int textWidth = std::max(widestLineTwips, kMsgBoxButtonWidth);
    layout.labelLeft = content.icon == MsgBoxIcon::None ? kMsgBoxIconLeft : 960;
    layout.labelTop = 120;
    layout.labelWidth = textWidth + 20;
    layout.labelHeight = static_cast<int>(content.lines.size()) * lineHeightTwips + 20;
    // The minimum of 880 keeps the buttons below the icon, which ends at 120 + 480 = 600, when the
    // text is short.
    layout.buttonTop = std::max(layout.labelTop + layout.labelHeight + 120, 880);
    layout.formWidth = std::max(layout.labelLeft + layout.labelWidth + 160, rowWidth + 480);
    layout.formHeight = layout.buttonTop + kMsgBoxButtonHeight + 430;
    // Two buttons span 2520; in a form 3000 wide they start at 240 - 35 = 205 and 1525.
    int left = (layout.formWidth - rowWidth) / 2 - 35;
    for (int i = 0; i < n; ++i) {
        layout.buttonLefts.push_back(left);
        left += kMsgBoxButtonWidth + 120;
    }
    return layout;
}

}  // namespace common
