#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace common {

// The result pictures of a calculation run: 201 a fatal error, 202 warnings, 203 notes, 204 a clean run.
inline constexpr int kPictureFatal = 201;
inline constexpr int kPictureWarning = 202;
inline constexpr int kPictureNote = 203;
inline constexpr int kPictureAllPass = 204;
QPixmap ResultPicture(int id, int size = 32);

// The calculation animation: segments being set round a ring, one after the other. The low-colour variant
// draws without highlight.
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

}  // namespace common
