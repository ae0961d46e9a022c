#pragma once

#include <QGroupBox>

class QCheckBox;
class QSlider;

namespace platform {
class AppSettings;
class NumberBox;
class UpDown;
}  // namespace platform

namespace drawing {

// 画面作図時のグリッドの設定 of an options dialog's general page: the screen grid of the drawing window as
// the user's settings GridMode ("True" / "Flase"), GridW, GridH (mm, 1..100, each with its up-down) and
// GridShade (1..5). Clearing デフォルトは表示 disables the size boxes.
class GridSettingsFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit GridSettingsFrame(QWidget* parent = nullptr);

    // lowColorDisplay chooses the shade's default.
    void Load(const platform::AppSettings& settings, bool lowColorDisplay);
    void Store(platform::AppSettings& settings) const;
    bool GridOn() const;

    QCheckBox* chkGrid = nullptr;
    platform::NumberBox* nmbGridW = nullptr;
    platform::UpDown* updGridW = nullptr;
    platform::NumberBox* nmbGridH = nullptr;
    platform::UpDown* updGridH = nullptr;
    QSlider* sldrGridShade = nullptr;

signals:
    // The user changed a value (loading does not count).
    void Changed();

private:
    void EnableSizeBoxes();

    bool loading_ = false;
};

}  // namespace drawing
