/*
 * Draws at once when the interval has run out, and otherwise lets one single-shot timer stand for
 * all requests until it ends.
 */
#include "common/ui/redraw_throttle.h"

namespace common {

RedrawThrottle::RedrawThrottle(int intervalMs, std::function<void()> draw, QObject* parent)
    : QObject(parent), interval_(intervalMs), draw_(std::move(draw))
{
    trailing_.setSingleShot(true);
    connect(&trailing_, &QTimer::timeout, this, &RedrawThrottle::DrawNow);
}

void RedrawThrottle::Request()
{
    if (!last_.isValid() || last_.elapsed() >= interval_) {
        DrawNow();
        return;
    }
    // With an interval of 100 ms, a request 30 ms after the last draw waits 70 ms; further
    // requests do not restart the timer.
    if (!trailing_.isActive())
        trailing_.start(static_cast<int>(interval_ - last_.elapsed()));
}

void RedrawThrottle::DrawNow()
{
    trailing_.stop();
    last_.start();
    draw_();
}

}  // namespace common
