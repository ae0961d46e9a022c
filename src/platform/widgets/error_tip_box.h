#pragma once

#include <QFrame>
#include <QRect>

class QLabel;

namespace platform {

// The error tip of a form: a small note pointing at the field (or grid cell) whose input failed. "|" breaks
// lines as in message boxes.
class ErrorTipBox : public QFrame {
    Q_OBJECT
public:
    explicit ErrorTipBox(QWidget* form);

    // Shows text beside target; area is the rectangle inside target to point at, or null for all of it.
    void DispErrorTipBox(const QString& text, QWidget* target, const QRect& area = QRect());
    void HideTip();
    QString Text() const;
    QWidget* Target() const { return target_; }
    // The rectangle inside the target that the tip points at (null: all of it).
    QRect Area() const { return area_; }

private:
    QLabel* label_;
    QWidget* target_ = nullptr;
    QRect area_;
};

} // namespace platform
