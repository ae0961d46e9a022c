#include "platform/widgets/number_box.h"

#include "platform/vb/format.h"

#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>


namespace platform {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), this));
}

QSize NumberBox::sizeHint() const
{
    int digits = 4;
    for (const QString& bound : {min_, max_}) {
        bool ok = false;
        const double value = bound.toDouble(&ok);
        if (ok && value > -999999)
            digits = std::max(digits, static_cast<int>(FormatNumber(value, format_).size()));
    }
    digits = std::max(digits, static_cast<int>(format_.size()));
    const int width = fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + 12;
    return {width, QLineEdit::sizeHint().height()};
}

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
    format_ = format;
    if (!IsEmpty() && !format_.isEmpty())
        setText(FormatNumber(Value(), format_));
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

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    if (!IsEmpty() && !format_.isEmpty()) {
        bool ok = false;
        const double v = text().trimmed().toDouble(&ok);
        if (ok)
            setText(FormatNumber(v, format_));
    }
    QLineEdit::focusOutEvent(event);
}

} // namespace platform
