/*
 * Edits the grid settings in a group box and moves them between its controls and the application
 * settings. Load fills the controls and Store writes them back as text. In between, each size box
 * and its up-down follow each other, and edits are announced through Changed. The loading flag,
 * shared by Load and the signal handlers, keeps filled-in values from counting as edits.
 */
#include "drawing/ui/grid_settings_frame.h"

#include "common/core/shell_settings.h"
#include "drawing/ui/drawing_options_page.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

#include <tuple>

namespace drawing {

GridSettingsFrame::GridSettingsFrame(QWidget* parent) : QGroupBox(QStringLiteral("画面作図時のグリッドの設定"), parent)
{
    setObjectName(QStringLiteral("fraGrid"));
    auto* g = new QGridLayout(this);
    chkGrid = new QCheckBox(QStringLiteral("デフォルトは表示"), this);
    chkGrid->setObjectName(QStringLiteral("chkGrid"));
    g->addWidget(chkGrid, 0, 0, 1, 4);
    nmbGridW = AddOptionNumber(this, QStringLiteral("nmbGridW"), QStringLiteral("1"), QStringLiteral("100"),
                               QStringLiteral("0"), false);
    nmbGridH = AddOptionNumber(this, QStringLiteral("nmbGridH"), QStringLiteral("1"), QStringLiteral("100"),
                               QStringLiteral("0"), false);
    updGridW = new platform::UpDown(this);
    updGridH = new platform::UpDown(this);
    int col = 0;
    // Each pass fills four columns of row 1: the width takes 0 to 3 and the height 4 to 7. The
    // slider row below is laid out against these eight columns.
    for (auto [caption, box, upDown] : {std::tuple{QStringLiteral("幅(&W)"), nmbGridW, updGridW},
                                        std::tuple{QStringLiteral("高(&H)"), nmbGridH, updGridH}}) {
        upDown->SetRange(1, 100);
        auto* label = new QLabel(caption, this);
        // The buddy makes the caption's mnemonic, such as Alt+W, move the focus to the number box.
        label->setBuddy(box);
        g->addWidget(label, 1, col);
        g->addWidget(box, 1, col + 1);
        g->addWidget(upDown, 1, col + 2);
        g->addWidget(new QLabel(QStringLiteral("mm"), this), 1, col + 3);
        col += 4;
        // The pointers are captured by value, as the loop's own variables are gone by the time the
        // handler runs.
        connect(upDown, &platform::UpDown::Change, this, [box = box, upDown = upDown] {
            if (!platform::UpDownSyncGuard())
                platform::SyncNumberBoxFromUpDown(box, upDown, 1);
        });
        // textChanged also fires for text set by the program, so an arrow step reaches Changed
        // through this handler as well. The ProgramWriting test keeps such text from being synced
        // back to the up-down it may have come from.
        connect(box, &QLineEdit::textChanged, this, [this, box = box, upDown = upDown] {
            if (!box->ProgramWriting())
                platform::SyncUpDownFromNumberBox(box, upDown, 1);
            if (!loading_)
                emit Changed();
        });
    }
    sldrGridShade = new QSlider(Qt::Horizontal, this);
    sldrGridShade->setObjectName(QStringLiteral("sldrGridShade"));
    // Set before valueChanged is connected, so the move of the slider's initial 0 up to 1
    // announces nothing.
    sldrGridShade->setRange(1, 5);
    sldrGridShade->setPageStep(1);
    g->addWidget(new QLabel(QStringLiteral("グリッド線の濃さ"), this), 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("薄"), this), 2, 2);
    g->addWidget(sldrGridShade, 2, 3, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("濃"), this), 2, 7);
    connect(chkGrid, &QCheckBox::toggled, this, [this] {
        EnableSizeBoxes();
        if (!loading_)
            emit Changed();
    });
    connect(sldrGridShade, &QSlider::valueChanged, this, [this] {
        if (!loading_)
            emit Changed();
    });
}

void GridSettingsFrame::Load(const platform::AppSettings& settings, bool lowColorDisplay)
{
    // Must be set before the first control is touched, since the setters below can fire the
    // handlers that emit Changed.
    loading_ = true;
    chkGrid->setChecked(
        common::IsGridModeOn(common::GetAppSetting(settings, QStringLiteral("GridMode"), QStringLiteral("True"))));
    nmbGridW->SetNumber(common::GetAppSetting(settings, QStringLiteral("GridW"), QStringLiteral("10")));
    nmbGridH->SetNumber(common::GetAppSetting(settings, QStringLiteral("GridH"), QStringLiteral("10")));
    // The slider limits the value to its range, so a stored 9 shows as 5.
    sldrGridShade->setValue(static_cast<int>(platform::Val(
        common::GetAppSetting(settings, QStringLiteral("GridShade"), common::GridShadeDefault(lowColorDisplay)))));
    // Called directly because toggled fires only on a change: if the check box already had the
    // loaded state, the handler has not run.
    EnableSizeBoxes();
    loading_ = false;
}

// The sizes are saved from the boxes even while these are disabled, so switching the grid off does
// not lose them.
void GridSettingsFrame::Store(platform::AppSettings& settings) const
{
    common::SaveAppSetting(settings, QStringLiteral("GridMode"), common::GridModeText(GridOn()));
    common::SaveAppSetting(settings, QStringLiteral("GridW"), nmbGridW->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("GridH"), nmbGridH->text().trimmed());
    common::SaveAppSetting(settings, QStringLiteral("GridShade"), QString::number(sldrGridShade->value()));
}

bool GridSettingsFrame::GridOn() const
{
    return chkGrid->isChecked();
}

void GridSettingsFrame::EnableSizeBoxes()
{
    for (QWidget* w : {static_cast<QWidget*>(nmbGridW), static_cast<QWidget*>(updGridW),
                       static_cast<QWidget*>(nmbGridH), static_cast<QWidget*>(updGridH)})
        w->setEnabled(GridOn());
}

}  // namespace drawing
