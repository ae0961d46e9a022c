/*
 * A line edit that keeps its number as text and reads it back on demand, so the text is the only
 * copy of the value. The format is applied when a double is set, when the format changes and when
 * the focus leaves. NumberRangeError judges the text as it stands; focusOutEvent uses it to show
 * the error tip and bring the user back, and forms can call it for their own checks.
 */
#include "platform/widgets/number_box.h"

#include "platform/vb/format.h"
#include "platform/widgets/error_tip_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Unfinished entries such as "-" or "." match too, so that the user can type on; the code that
    // reads the text therefore checks whether the conversion worked.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), this));
}

QSize NumberBox::sizeHint() const
{
    int digits = 4;
    for (const QString& bound : {min_, max_}) {
        bool ok = false;
        const double value = bound.toDouble(&ok);
        // Bounds of -999999 or less do not widen the box. A maximum of 12000 without a format
        // needs five digits, so the width is that of six zeros plus 12 pixels.
        if (ok && value > -999999)
            digits = std::max(digits, static_cast<int>(FormatNumber(value, format_).size()));
    }
    digits = std::max(digits, static_cast<int>(format_.size()));
    const int width = fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + 12;
    return {width, QLineEdit::sizeHint().height()};
}

// Shows the text as given, without format_; the overload for a double applies it.
void NumberBox::SetNumber(const QString& number)
{
    setText(number.trimmed());
}

void NumberBox::SetNumber(double value)
{
    setText(FormatNumber(value, format_));
}

double NumberBox::Value() const
{
    bool ok = false;
    const double v = text().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void NumberBox::SetFormat(const QString& format)
{
    const bool changed = format != format_;
    format_ = format;
    // Formats what the box shows, so decimals dropped by an earlier format do not come back.
    if (!IsEmpty() && !format_.isEmpty())
        setText(FormatNumber(Value(), format_));
    if (changed)
        emit FormatChanged();
}

QString NumberBox::FormatNumber(double value, const QString& format)
{
    return format.isEmpty() ? platform::CStr(value) : platform::Format(value, format);
}

bool NumberBox::NumberRangeError(QString& message) const
{
    message.clear();
    if (IsEmpty()) {
        if (permissionEmpty_)
            return false;
        message = QStringLiteral("数値が入力されていません。");
        return true;
    }
    bool ok = false;
    const double v = text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        message = QStringLiteral("数値が正しくありません。");
        return true;
    }
    if (!inRangeText_.isEmpty() && text().trimmed() == inRangeText_)
        return false;
    const double minValue = min_.toDouble();
    const double maxValue = max_.toDouble();
    const bool below = !min_.isEmpty() && v < minValue;
    const bool above = !max_.isEmpty() && v > maxValue;
    if (!below && !above)
        return false;
    if (below && !minErrorMessage_.isEmpty()) {
        message = minErrorMessage_;
        return true;
    }
    message = QStringLiteral("数値の許容範囲を外れています。|");
    if (!min_.isEmpty() && !max_.isEmpty())
        message += QStringLiteral(" %1 ≦ V ≦ %2 ").arg(min_, max_);
    else if (!min_.isEmpty())
        message += QStringLiteral(" V ≧ %1 ").arg(min_);
    else
        message += QStringLiteral(" V ≦ %1 ").arg(max_);
    return true;
}

// Keeps plain pointers and owns nothing: the tip must be alive whenever the box loses the focus,
// while the controls in skip are only compared.
void NumberBox::SetErrorSkipControls(ErrorTipBox* tip, const QList<QWidget*>& skip)
{
    errorTip_ = tip;
    errorSkip_ = skip;
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    // Only the user leaves the box: a check that focuses the failing control keeps its own message.
    const Qt::FocusReason reason = event->reason();
    const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    // Qt has already moved the focus when this event arrives, so this is the control the user went
    // to.
    QWidget* next = QApplication::focusWidget();
    QWidget* form = errorTip_ ? errorTip_->parentWidget() : nullptr;
    QString message;
    const bool outOfRange = byUser && errorTip_ && NumberRangeError(message);
    if (outOfRange && form && next && next != this && form->isAncestorOf(next) && !errorSkip_.contains(next)) {
        // Once the control the user went to has taken the focus (and cleared the form's tips), the box
        // takes it back and says why; the control clicked still gets its click. A check that moved the
        // focus in between has its own message.
        QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(next), message] {
            if (!target || QApplication::focusWidget() != target || !isEnabled() || !isVisible())
                return;
            setFocus();
            errorTip_->DispErrorTipBox(message, this);
        });
    }
    // Left with a value in range, the box takes its tip with it.
    if (byUser && errorTip_ && !outOfRange && errorTip_->isVisible() && errorTip_->Target() == this)
        errorTip_->HideTip();
    // Comes after the range check, which must see the number as typed and not as rounded by the
    // format. The base class is called last, so a handler of editingFinished finds the formatted
    // text.
    if (!IsEmpty() && !format_.isEmpty()) {
        bool ok = false;
        const double v = text().trimmed().toDouble(&ok);
        if (ok)
            setText(FormatNumber(v, format_));
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace platform
