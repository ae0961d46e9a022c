/*
 * Shows a fixed-size message box whose content comes from DescribeMsgBox and whose positions come
 * from LayoutMsgBox. The constructor measures the text in pixels, hands the sizes over in twips
 * and turns the resulting rectangles back into pixels. A click goes to Press, which stores the
 * button's code and then closes the box; until a code is stored, closeEvent refuses to close.
 */
#include "common/ui/prg_msg_box.h"

#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace common {

namespace {
// MsgBoxIcon::None would also end in the default branch, so the constructor asks for a picture
// only when there is an icon.
QStyle::StandardPixmap IconPixmap(MsgBoxIcon icon)
{
    switch (icon) {
    case MsgBoxIcon::Critical: return QStyle::SP_MessageBoxCritical;
    case MsgBoxIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MsgBoxIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
    }
}
}  // namespace

Prg_MsgBoxForm::Prg_MsgBoxForm(const QString& prompt, int style, const QString& title, QWidget* owner)
    : QDialog(owner), content_(DescribeMsgBox(prompt, style)), label_(new QLabel(this)), icon_(new QLabel(this))
{
    setObjectName(QStringLiteral("Prg_MsgBoxForm"));
    setWindowTitle(title);
    modal_ = content_.systemModal;
    // System-modal stands in as staying on top; set before the box is shown, it never recreates the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   (modal_ ? Qt::WindowStaysOnTopHint : Qt::WindowType(0)));

    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : content_.lines)
        widest = std::max(widest, platform::PixelsToTwips(metrics.horizontalAdvance(line)));
    // The caption is not cut either.
    widest = std::max(widest, platform::PixelsToTwips(platform::CaptionWidth(title)));
    const MsgBoxLayout layout = LayoutMsgBox(content_, widest, platform::PixelsToTwips(metrics.height()));

    label_->setObjectName(QStringLiteral("Label1"));
    label_->setText(content_.lines.join(QLatin1Char('\n')));
    label_->setGeometry(
        platform::TwipsToPixels(QRect(layout.labelLeft, layout.labelTop, layout.labelWidth, layout.labelHeight)));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    icon_->setObjectName(QStringLiteral("Image1"));
    const int iconPx = platform::TwipsToPixels(kMsgBoxIconSize);
    icon_->setGeometry(platform::TwipsToPixels(kMsgBoxIconLeft), platform::TwipsToPixels(kMsgBoxIconTop), iconPx,
                       iconPx);
    if (content_.icon != MsgBoxIcon::None)
        icon_->setPixmap(style_()->standardIcon(IconPixmap(content_.icon)).pixmap(iconPx, iconPx));
    // A child hidden explicitly stays hidden when the dialog is shown, so the empty label never
    // appears.
    icon_->setVisible(content_.icon != MsgBoxIcon::None);

    for (size_t i = 0; i < content_.buttons.size(); ++i) {
        const MsgBoxButton& spec = content_.buttons[i];
        auto* button = new QPushButton(spec.caption, this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setProperty("code", spec.code);
        // Without autoDefault, focus does not turn a button into the default one: Enter presses
        // the button marked by setDefault below, while Space presses the focused one.
        button->setAutoDefault(false);
        button->setGeometry(platform::TwipsToPixels(
            QRect(layout.buttonLefts[i], layout.buttonTop, kMsgBoxButtonWidth, kMsgBoxButtonHeight)));
        connect(button, &QPushButton::clicked, this, [this, code = spec.code] { Press(code); });
        buttons_.push_back(button);
    }
    if (!buttons_.empty()) {
        // buttons_ is filled in the order of content_.buttons, so defaultButton indexes it
        // directly and has to lie within its range.
        QPushButton* byDefault = buttons_[static_cast<size_t>(content_.defaultButton)];
        byDefault->setDefault(true);
        byDefault->setFocus();
    }
    setFixedSize(platform::TwipsToPixels(QSize(layout.formWidth, layout.formHeight)));
}

QStyle* Prg_MsgBoxForm::style_() const
{
    return QApplication::style();
}

QPushButton* Prg_MsgBoxForm::Command1(int index) const
{
    // With three buttons the indexes 0 to 2 are valid; -1 and 3 give nullptr.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void Prg_MsgBoxForm::Press(int code)
{
    // The dialog result is Accepted whichever button was pressed, a cancel button included.
    // Callers therefore have to read MsgBoxRetunValue to learn the answer.
    returnValue_ = code;
    accept();
}

void Prg_MsgBoxForm::keyPressEvent(QKeyEvent* event)
{
    // Esc is consumed even when there is no cancel button. Passed on, it would make QDialog reject
    // and end the box without an answer.
    if (event->key() == Qt::Key_Escape) {
        if (content_.cancelButton >= 0)
            Press(kMsgCancel);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A returnValue_ of 0 stands for no answer yet, so the button codes have to differ from 0.
void Prg_MsgBoxForm::closeEvent(QCloseEvent* event)
{
    // Only a button (or Esc where there is a cancel button) closes the box.
    if (returnValue_ == 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

}  // namespace common
