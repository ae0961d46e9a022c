/*
 * Asks for a number of struts and fills one grid of the plan strut form with equal spacings and
 * the positions they add up to. OK first checks the number, then hides the dialog, makes sure the
 * initial data is stored and valid, asks before erasing existing entries, and writes the grid. The
 * result stays in the form's grid and marks that form as changed. The box and the spinner mirror
 * each other, with guards on both sides against echoes.
 */
#include "pelmarin/forms/frm_hei_hari_span.h"

#include "common/ui/form_controls.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/grid_routines.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/input_grids.h"
#include "pelmarin/forms/plan_strut_cells.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"
#include "platform/widgets/window_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmarin {

namespace {

// Shared by the box, the spinner and the starting value, so the three keep the same limit.
constexpr int kMaxPlacedStruts = 8;

}  // namespace

frmHeiHariSpan::frmHeiHariSpan(frmInpHeimenHari& form, int grid)
    : QDialog(form.window(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), form_(form), grid_(grid)
{
    setObjectName(QStringLiteral("frmHeiHariSpan"));
    setWindowTitle(QStringLiteral("切梁自動設置"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("設置切梁数")));
    nmbKiribariSu_ = new platform::NumberBox(this);
    nmbKiribariSu_->setObjectName(QStringLiteral("nmbKiribariSu"));
    nmbKiribariSu_->SetFormat(QStringLiteral("0"));
    nmbKiribariSu_->SetMinNumber(QStringLiteral("1"));
    nmbKiribariSu_->SetMaxNumber(QString::number(kMaxPlacedStruts));
    nmbKiribariSu_->SetPermissionEmpty(false);
    nmbKiribariSu_->setFixedWidth(40);
    updKiribariSu_ = new platform::UpDown(this);
    updKiribariSu_->setObjectName(QStringLiteral("updKiribariSu"));
    updKiribariSu_->SetRange(1, kMaxPlacedStruts);
    row->addWidget(nmbKiribariSu_);
    row->addWidget(updKiribariSu_);
    row->addStretch(1);
    layout->addLayout(row);
    QHBoxLayout* buttons = common::NewDialogButtons(this, QStringLiteral("&OK"), cmdOK_, cmdCancel_);
    layout->addLayout(buttons);
    errorTip_ = new platform::ErrorTipBox(this);
    errorTip_->setObjectName(QStringLiteral("ErrorTipBox1"));
    nmbKiribariSu_->SetErrorSkipControls(errorTip_, {cmdCancel_});

    common::FlexGridCells cells(*form_.vfaHeiHari(grid_));
    // Starts from the number of the last used row: a grid filled down to row 3 offers 3, an empty
    // one 1, and one filled down to row 12 offers 8.
    nmbKiribariSu_->SetNumber(
        static_cast<double>(std::clamp(pelmarin::GetLastUsedGridRow(cells), 1, kMaxPlacedStruts)));
    platform::SyncUpDownFromNumberBox(nmbKiribariSu_, updKiribariSu_, 1);
    connect(updKiribariSu_, &platform::UpDown::Change, this, [this] {
        // A change that came from the box must not be written back over the text being typed.
        if (platform::UpDownSyncGuard())
            return;
        errorTip_->HideTip();
        platform::SyncNumberBoxFromUpDown(nmbKiribariSu_, updKiribariSu_, 1);
    });
    connect(nmbKiribariSu_, &QLineEdit::textChanged, this, [this] {
        // The reverse guard: text written by the program does not move the spinner again.
        if (!nmbKiribariSu_->ProgramWriting())
            platform::SyncUpDownFromNumberBox(nmbKiribariSu_, updKiribariSu_, 1);
    });
    connect(cmdOK_, &QPushButton::clicked, this, &frmHeiHariSpan::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog's lower-left corner on the lower-left corner of the button that opened it.
    adjustSize();
    const QPushButton* button = form_.cmdEqual();
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    // move takes the upper-left corner, so the frame height is taken off the button's lower edge.
    move(corner.x(), corner.y() - frameGeometry().height());
}

// Works in two steps: pending edits in the initial data form are offered for storing, then the
// stored data is checked. The placement reads the stored shaft size, so unsaved edits would not
// count.
bool frmHeiHariSpan::InitialDataReady()
{
    common::InputFormHost& host = form_.Host();
    Project& project = form_.CurrentProject();
    common::InputFormBase* initial = host.FindInputForm(kShokiTag);
    if (initial && initial->IsPending()) {
        const int answer = form_.Host().Dialogs().MsgBox(
            QStringLiteral("設置計算に必要なデータが変更されています。 ||データを更新しますか？"),
            common::kMsgYesNoCancel + common::kMsgExclamation, host.ProgramTitle(), this);
        // Cancel stops the placement, No goes on with the values stored so far, and Yes stores the
        // edits first.
        if (answer == common::kMsgCancel)
            return false;
        // Cleared beforehand, so that ErrorShown below speaks of this update alone.
        host.SetErrorShown(false);
        if (answer == common::kMsgYes) {
            initial->cmdUpdate_Click();
            if (host.ErrorShown())
                return false;
        }
    }
    QString message;
    const CheckCatalogue none;
    if (CheckInitialData(CheckContext{project.records.data, project.values, project.Environment().ranges, none},
                         message, true) != 0) {
        // Bad data sends the user to the initial data form. It may not have been open before, so
        // it is looked up again after pending events have run, and its own update is then started.
        host.OpenInputFormByTag(kShokiTag);
        platform::YieldToEvents();
        if (common::InputFormBase* shown = host.FindInputForm(kShokiTag))
            shown->cmdUpdate_Click();
        return false;
    }
    return true;
}

void frmHeiHariSpan::cmdOK_Click()
{
    QString rangeMessage;
    // A number out of range keeps the dialog open with the focus back in the box.
    if (nmbKiribariSu_->NumberRangeError(rangeMessage)) {
        errorTip_->DispErrorTipBox(rangeMessage, nmbKiribariSu_);
        nmbKiribariSu_->setFocus();
        return;
    }
    hide();
    platform::FlexGrid& grid = *form_.vfaHeiHari(grid_);
    common::FlexGridCells cells(grid);
    // The work sits in a lambda so that each early return still reaches accept() below and the
    // hidden dialog ends.
    const auto placed = [&] {
        if (!InitialDataReady())
            return;
        if (pelmarin::GetLastUsedGridRow(cells) > 0 &&
            form_.Host().Dialogs().MsgBox(QStringLiteral("既にデータが入力されています。|消去しますがよろしいですか。"),
                                          common::kMsgOkCancel + common::kMsgQuestion, QStringLiteral("切梁自動設置"),
                                          this) == common::kMsgCancel)
            return;
        const common::GridSelection before = common::SelectionOf(grid);
        grid.SetRedraw(false);
        // All rows are cleared, not just the first n, so no struts of a longer earlier list
        // remain.
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = kStrutSpacingCol; c <= kStrutPositionCol; ++c) {
                grid.SetTextMatrix(r, c, QString());
                PaintCell(grid, r, c, false);
            }
        const int n = platform::CInt(nmbKiribariSu_->Value());
        const PublishedValues& v = form_.CurrentProject().values;
        // Grid 0 divides the shaft length, the other one the width.
        const double spacing = EqualStrutSpacing(grid_ == 0 ? v.ShaftLength : v.ShaftWidth, n);
        for (int i = 1; i <= n && i < grid.Rows(); ++i) {
            grid.SetTextMatrix(i, kStrutSpacingCol, platform::Format(spacing, QStringLiteral("0.000")));
            // Positions are multiplied from the unrounded spacing, so rounding does not add up:
            // 3.33333 gives 3.333, 6.667 and 10.000.
            grid.SetTextMatrix(i, kStrutPositionCol, platform::Format(i * spacing, QStringLiteral("0.000")));
        }
        grid.Select(before.row, before.col, before.rowSel, before.colSel);
        grid.SetRedraw(true);
        form_.SetDataChaned();
    };
    placed();
    accept();
}

}  // namespace pelmarin
