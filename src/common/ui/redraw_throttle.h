#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace common {

// Keeps a sketch from redrawing more often than once per interval while a value is held down (a spinner
// button), on a monotonic clock. A request inside the interval is drawn when the interval ends, so the last
// edit is always drawn.
class RedrawThrottle : public QObject {
    Q_OBJECT
public:
    RedrawThrottle(int intervalMs, std::function<void()> draw, QObject* parent = nullptr);

    void Request();
    // Draws now and starts a new interval (at load, and where a caller needs the picture at once).
    void DrawNow();
    bool Pending() const { return trailing_.isActive(); }

private:
    int interval_;
    std::function<void()> draw_;
    QElapsedTimer last_;
    QTimer trailing_;
};

}  // namespace common
