#pragma once

#include <QTimer>
#include <QWidget>

namespace drawing {

// The little animation of the drawing and export windows: a ring of dots turning while the job runs.
class WaitAnimation : public QWidget {
    Q_OBJECT
public:
    explicit WaitAnimation(QWidget* parent = nullptr);
    void Play();
    void Stop();
    bool IsPlaying() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int frame_ = 0;
};

}  // namespace drawing
