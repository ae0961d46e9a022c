/*
 * Shows a small framed note over a form, next to the widget it concerns. One box is reused: each
 * DispErrorTipBox call replaces the text, the target and the timer of the call before. Follow
 * moves the event filter from the old target to the new one, and both the timer and the filter end
 * in HideTip.
 */
#include "platform/widgets/error_tip_box.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace platform {

ErrorTipBox::ErrorTipBox(QWidget* form) : QFrame(form), label_(new QLabel(this))
{
    setObjectName(QStringLiteral("ErrorTipBox"));
    setFrameShape(QFrame::Box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, QColor(192, 0, 0));
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(label_);
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &ErrorTipBox::HideTip);
    hide();
}

void ErrorTipBox::DispErrorTipBox(const QString& text, QWidget* target, const QRect& area, int timeMs)
{
    timeout_.stop();
    Follow(target);
    area_ = area;
    label_->setText(QString(text).replace(QLatin1Char('|'), QLatin1Char('\n')));
    // Must come before the placing below, which reads width() and height().
    adjustSize();
    QWidget* host = parentWidget();
    QPoint at(0, 0);
    if (target && host) {
        const QRect r = area.isNull() ? target->rect() : area;
        at = target->mapTo(host, QPoint(r.left(), r.bottom() + 2));
        // A box 100 wide at x 250 in a form 300 wide moves to 200; the inner qMax keeps the upper
        // bound from going negative.
        at.setX(qBound(0, at.x(), qMax(0, host->width() - width())));
        if (at.y() + height() > host->height())
            at.setY(qMax(0, target->mapTo(host, r.topLeft()).y() - height() - 2));
    }
    move(at);
    raise();
    show();
    if (timeMs > 0)
        timeout_.start(timeMs);
}

void ErrorTipBox::HideTip()
{
    timeout_.stop();
    hide();
    Follow(nullptr);
}

void ErrorTipBox::Follow(QWidget* target)
{
    // The QPointer is null once the old target has been destroyed.
    if (target_)
        target_->removeEventFilter(this);
    target_ = target;
    if (target_)
        target_->installEventFilter(this);
}

bool ErrorTipBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_ && event->type() == QEvent::Hide)
        HideTip();
    return QFrame::eventFilter(watched, event);
}

QString ErrorTipBox::Text() const
{
    return label_->text();
}

}  // namespace platform
