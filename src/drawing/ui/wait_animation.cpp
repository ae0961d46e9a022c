/*
 * Paints a ring of dots whose brightest one moves on with each timer tick. The timer only advances
 * the frame and asks for a repaint; stopping keeps the frame, so playing resumes there.
 */
#include "drawing/ui/wait_animation.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace drawing {

namespace {

constexpr int kDots = 8;

}  // namespace

WaitAnimation::WaitAnimation(QWidget* parent) : QWidget(parent)
{
    setFixedSize(48, 48);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kDots;
        update();
    });
}

void WaitAnimation::Play()
{
    timer_.start();
}

void WaitAnimation::Stop()
{
    timer_.stop();
}

void WaitAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = rect().center();
    const double radius = std::min(width(), height()) / 2.0 - 6.0;
    for (int i = 0; i < kDots; ++i) {
        const double a = 2.0 * std::numbers::pi * i / kDots;
        // Ticks since dot i was brightest; adding kDots avoids a negative remainder. Frame 2 and
        // dot 7 give 3, so alpha 171.
        const int age = (frame_ - i + kDots) % kDots;
        painter.setBrush(QColor(0, 64, 128, 255 - age * 28));
        painter.drawEllipse(centre + QPointF(radius * std::cos(a), radius * std::sin(a)), 4.0, 4.0);
    }
}

}  // namespace drawing
