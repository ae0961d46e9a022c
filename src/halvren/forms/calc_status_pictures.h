#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace halvren {

// The result pictures of a run: 204 when every check passes, 201 when any fails.
inline constexpr int kPictureAllPass = 204;
inline constexpr int kPictureFailed = 201;
QPixmap ResultPicture(int id, int size = 32);

// The calculation animation: lining plates being set round a shaft, one segment after the other. The
// low-colour variant draws without gradients.
class CalcAnimation : public QWidget {
    Q_OBJECT
public:
    explicit CalcAnimation(QWidget* parent = nullptr);
    void Play(bool lowColor);
    void Stop();
    bool IsPlaying() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int frame_ = 0;
    bool lowColor_ = false;
};

}  // namespace halvren
