#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QLabel;

namespace platform {

// The error tip of a form: a small note pointing at the field (or grid cell) whose input failed. "|" breaks
// lines as in message boxes. It goes when its field is hidden (another tab shown), and clicks pass through it
// to the controls it covers.
class ErrorTipBox : public QFrame {
    Q_OBJECT
public:
    explicit ErrorTipBox(QWidget* form);

    // Shows text beside target; area is the rectangle inside target to point at, or null for all of it.
    // A tip given a time (ms) hides itself after it; 0 keeps it until it is hidden.
    void DispErrorTipBox(const QString& text, QWidget* target, const QRect& area = QRect(), int timeMs = 0);
    void HideTip();
    QString Text() const;
    QWidget* Target() const { return target_; }
    // The rectangle inside the target that the tip points at (null: all of it).
    QRect Area() const { return area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* target);

    QLabel* label_;
    QPointer<QWidget> target_;
    QRect area_;
    QTimer timeout_;
};

}  // namespace platform
