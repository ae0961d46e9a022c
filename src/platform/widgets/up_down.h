#pragma once

#include <QStringList>
#include <QWidget>

class QToolButton;

namespace platform {

class NumberBox;

// The up-down buttons paired with a number box: a whole-number Value stepped by Increment within Min..Max.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Value() const { return value_; }
    void SetValue(int value);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment > 0 ? increment : 1; }

    void StepUp() { SetValue(value_ + increment_); }
    void StepDown() { SetValue(value_ - increment_); }

    // As tall as the one-line box beside it: the two arrows share that height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Change();

private:
    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
};

// True while SyncUpDownFromNumberBox writes an up-down, so that the up-down's change handler leaves the box be.
bool UpDownSyncGuard();

// From an up-down's change handler: the box shows list[value] when a list is given, else value / scale.
void SyncNumberBoxFromUpDown(NumberBox* box, UpDown* upDown, int scale, const QStringList& list = {});
// From a number box's change handler: the up-down follows the box (values above 32767 leave it alone).
void SyncUpDownFromNumberBox(NumberBox* box, UpDown* upDown, int scale, const QStringList& list = {});

}  // namespace platform
