/*
 * Edits the strut stages of a braced excavation in a grid and draws them in a sketch next to it.
 * The stages are read from the project database into the grid, which from then on holds the
 * working data: the checks, the colouring, the sketch and the store all read its cells. An edit
 * passes through the cell editor's commit rule, which writes and checks the cell before sketch and
 * colours are renewed. The excavation depth is not kept here but read from the project at each
 * use, so a change of depth only needs a redraw and a recolour.
 */
#include "dovrane/forms/frm_inp_kiribari.h"

#include "common/core/msg_box_style.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/check/strut_rules.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>

namespace dovrane {

frmInpKiribari::frmInpKiribari(FormHost& host, Project& project)
    : DovraneInputForm(host, project, kKiribariTag, kAreaKiribari)
{
    setWindowTitle(QStringLiteral("切梁位置の入力"));
    BuildControls();
    // Fills the grid and so needs the controls made by BuildControls; the selection after it
    // starts at the first data cell, as row 0 and column 0 are headers.
    ShowKiribariData();
    vfaKiribari_->Select(1, 1, 1, 1);
    // Keys go to the current cell from the start, and whenever the window is brought up again (Activated).
    vfaKiribari_->setFocus();
    FinishLoad();
}

void frmInpKiribari::BuildControls()
{
    auto* body = new QWidget(this);
    auto* layout = new QHBoxLayout(body);

    vfaKiribari_ = new platform::FlexGrid(body);
    vfaKiribari_->setObjectName(QStringLiteral("vfaKiribari"));
    vfaKiribari_->SetRows(kStrutGridRows);
    vfaKiribari_->SetCols(kStrutGridCols);
    const QStringList headers{QStringLiteral("切梁位置(m)  "), QStringLiteral("切梁間隔(m)  "),
                              QStringLiteral("余掘深さ(m) ")};
    const int dpi = vfaKiribari_->logicalDpiX();
    const QFontMetrics header = vfaKiribari_->horizontalHeader()->fontMetrics();
    vfaKiribari_->setCornerButtonEnabled(false);
    vfaKiribari_->SetTextMatrix(0, 0, QStringLiteral("段"));
    // Grid rows and columns count the headers, the Qt items do not, hence the r - 1 and c - 1.
    // Text is set before the alignment because Qt returns a null item for a cell that has none,
    // and the pointers are used here without a test.
    for (int r = 1; r < kStrutGridRows; ++r) {
        vfaKiribari_->SetTextMatrix(r, 0, QString::number(r));
        vfaKiribari_->verticalHeaderItem(r - 1)->setTextAlignment(Qt::AlignCenter);
        for (int c = 1; c < kStrutGridCols; ++c) {
            vfaKiribari_->SetTextMatrix(r, c, QString());
            vfaKiribari_->item(r - 1, c - 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    vfaKiribari_->verticalHeader()->setMinimumWidth(header.horizontalAdvance(QStringLiteral("段")) +
                                                    2 * header.averageCharWidth());
    vfaKiribari_->FixCellSizes(380);
    // The data columns share the grid's width, each at least as wide as its header.
    const int rowNumbers =
        std::max(vfaKiribari_->verticalHeader()->sizeHint().width(), vfaKiribari_->verticalHeader()->minimumWidth());
    // Splits what is left of 4035 twips after the row numbers and the frame. At 96 dpi that is 269
    // pixels; with 30 for the row numbers and a frame of 1, each of three columns gets (269 - 30 -
    // 2) / 3 = 79. A header needing 90 wins over the 79, and the grid then grows wider than 4035
    // twips.
    const int share =
        (platform::TwipsToPixels(4035, dpi) - rowNumbers - 2 * vfaKiribari_->frameWidth()) / (kStrutGridCols - 1);
    for (int c = 1; c < kStrutGridCols; ++c) {
        vfaKiribari_->SetTextMatrix(0, c, headers[c - 1]);
        // The headers end in blanks, which are trimmed so that they don't count towards the width;
        // two average characters serve as margin instead.
        const int text = header.horizontalAdvance(headers[c - 1].trimmed()) + 2 * header.averageCharWidth();
        vfaKiribari_->setColumnWidth(c - 1, std::max(share, text));
    }
    vfaKiribari_->SetColData(kStrutPositionCol, 1);
    vfaKiribari_->SetColData(kStrutIntervalCol, 0);
    vfaKiribari_->SetColData(kStrutSpaceCol, 1);
    // The grid is as high as its rows.
    vfaKiribari_->setFixedSize(vfaKiribari_->FittedSize());
    layout->addWidget(vfaKiribari_, 0, Qt::AlignTop);

    picKiribari_ = new platform::SketchCanvas(body);
    picKiribari_->setObjectName(QStringLiteral("picKiribari"));
    picKiribari_->setFixedSize(platform::TwipsToPixels(3375, dpi), platform::TwipsToPixels(4215, dpi));
    // A disabled widget takes no mouse or keyboard input, so the sketch can't draw the focus away
    // from the grid.
    picKiribari_->setEnabled(false);
    layout->addWidget(picKiribari_, 0, Qt::AlignTop);
    layout->addStretch(1);
    SetBody(body);

    common::GridCellEditor::Rules rules;
    // CheckCells comes first because it writes the text into the cell; the sketch and the colours
    // read the grid and would otherwise show the old value. An unchanged text is still checked but
    // doesn't mark the data as changed.
    rules.commit = [this](int row, int col, const QString& text, bool changed) {
        if (changed)
            DataChaned();
        CheckCells(row, col, -1, -1, &text);
        DrawKiribari();
        SetCellColor();
    };
    rules.hint = [this](int row, int col) { ShowControlHint(row, col); };
    rules.startOnClick = true;
    // Enter passes the interval after a position; from the over-excavation it goes to the next stage.
    rules.enterTarget = [](int row, int col) {
        // The point holds the column as x and the row as y. From the position in row 2 Enter goes
        // to the over-excavation in row 2, then to the position in row 3; in the last row it stays
        // where it is.
        if (col < kStrutSpaceCol)
            return QPoint(kStrutSpaceCol, row);
        return row < kStrutGridRows - 1 ? QPoint(kStrutPositionCol, row + 1) : QPoint(col, row);
    };
    editor_ = new common::GridCellEditor(*this, *vfaKiribari_, rules);
    editor_->TextEditor()->setObjectName(QStringLiteral("txtKiribari"));
}

void frmInpKiribari::ShowKiribariData()
{
    QStringList notes;
    QList<StrutPositionRow> rows;
    // If the read throws, rows stays empty, the grid is filled from the empty list and the error
    // text joins the other notes in a single message box.
    try {
        rows = ReadStrutPositions(project_.Db(), notes);
    } catch (const platform::VbError& e) {
        notes << e.description();
    }
    common::FlexGridCells cells(*vfaKiribari_);
    FillStrutGrid(cells, rows);
    // Row 0 is the header, so kStrutGridRows - 1 stages fit and stage kStrutGridRows is the first
    // one left out: a grid of 11 rows would show 10 stages and drop those from the 11th.
    // StoreInput writes only what the grid holds, which is why the user is warned that saving
    // deletes the rest.
    if (rows.size() > kStrutGridRows - 1)
        notes << QStringLiteral("切梁位置データが%1段を超えています。|%2段目以降は表示されず、保存すると削除されます。")
                     .arg(kStrutGridRows - 1)
                     .arg(kStrutGridRows);
    if (!notes.isEmpty())
        Host().Dialogs().MsgBox(notes.join(QLatin1Char('|')), common::kMsgExclamation, Host().ProgramTitle(), this);
}

void frmInpKiribari::Activated(bool on)
{
    // Leaves menus, status text and focus alone while a check is running.
    if (CheckRunning())
        return;
    Host().SetInputClipBordTimer(false);
    Host().SetGridEditMenus(on);
    if (on) {
        DrawKiribari();
        ShowControlHint(vfaKiribari_->Row(), vfaKiribari_->Col());
        vfaKiribari_->setFocus();
    }
}

void frmInpKiribari::EstablishBy(Reshape what)
{
    // Of the project's changes only the depth matters here, as it enters both the sketch and the
    // cell rule.
    if (what != Reshape::Depth)
        return;
    DrawKiribari();
    SetCellColor();
}

int frmInpKiribari::faIndex(int row, int col) const
{
    // Row-major index that counts the header row and column: with four columns, row 2, column 3
    // gives 2 * 4 + 3 = 11.
    return row * vfaKiribari_->Cols() + col;
}

void frmInpKiribari::ShowFocusHint()
{
    ShowControlHint(vfaKiribari_->Row(), vfaKiribari_->Col());
}

void frmInpKiribari::ShowControlHint(int row, int col)
{
    // A cell without a hint leaves the present status text standing.
    if (const QString hint = StrutColumnHint(row, col); !hint.isEmpty())
        Host().SetStatusText(hint);
}

// ---- cells --------------------------------------------------------------------------------------------------

void frmInpKiribari::CheckCells(int row, int col, int rowSel, int colSel, const QString* value)
{
    common::CheckLevelGridBlock(*this, *editor_, *vfaKiribari_, row, col, rowSel, colSel, value,
                                StrutBlockRules(project_.values.ExcavationDepth));
}

void frmInpKiribari::ShowCellError(int row, int col, const QString& message)
{
    common::ShowGridCellError(*this, *editor_, *vfaKiribari_, row, col, message);
}

void frmInpKiribari::SetCellColor()
{
    const QColor normal = vfaKiribari_->palette().color(QPalette::Text);
    const QColor bad{QRgb(common::kGridCellErrorRgb)};
    const double depth = project_.values.ExcavationDepth;
    // Redrawing is held back until all cells are done, and a cell whose colour already fits is not
    // touched.
    vfaKiribari_->SetRedraw(false);
    for (int r = 1; r < kStrutGridRows; ++r)
        for (int c = 1; c < kStrutGridCols; ++c)
            if (QTableWidgetItem* item = vfaKiribari_->item(r - 1, c - 1)) {
                const QColor colour = StrutCellInError(item->text(), depth) ? bad : normal;
                if (item->foreground().color() != colour)
                    item->setForeground(colour);
            }
    vfaKiribari_->SetRedraw(true);
}

void frmInpKiribari::GridAfterAction()
{
    // Rows inserted or deleted move the stages: their intervals follow the positions again.
    common::FlexGridCells cells(*vfaKiribari_);
    // Must precede the colouring, which tests the text of the interval cells too.
    common::RecalcLevelIntervals(cells);
    SetCellColor();
    DataChaned();
    DrawKiribari();
}

// ---- sketch -------------------------------------------------------------------------------------------------

void frmInpKiribari::DrawKiribari()
{
    platform::SketchCanvas& c = *picKiribari_;
    // Each call draws the whole sketch anew from the grid's current positions, so callers must
    // have updated the cells first.
    c.Clear();
    c.SetOrigin(QPointF(0, 0));
    const common::FlexGridCells cells(*vfaKiribari_);
    for (const StrutSketchShape& s :
         StrutSketch(c.WidthTwips(), c.HeightTwips(), StrutSketchPositions(cells), project_.values.ExcavationDepth)) {
        if (s.kind == StrutSketchShape::Kind::Line)
            c.Line(s.a, s.b, s.colour, s.width);
        else
            c.Rect(s.a, s.b, s.colour, s.colour, Qt::SolidPattern, s.width);
    }
}

// ---- check and store ----------------------------------------------------------------------------------------

bool frmInpKiribari::CheckInput()
{
    // Closes an open edit first, since the check below reads the grid and not the editor.
    if (editor_->Editing())
        editor_->EndEdit(0);
    ClearErrorTips();
    common::FlexGridCells cells(*vfaKiribari_);
    const StrutGridFault fault = CheckStrutGrid(cells, project_.values.ExcavationDepth);
    // An empty message means no fault; otherwise the fault's row and column tell which cell to
    // show, and false reports the failed check.
    if (fault.message.isEmpty())
        return true;
    ShowCellError(fault.row, fault.col, fault.message);
    return false;
}

bool frmInpKiribari::StoreInput()
{
    // The rows are gathered from the grid inside the callback, thus when StoreRows runs it.
    return StoreRows(
        [this] { WriteStrutPositions(project_.Db(), StrutRowsOfGrid(common::FlexGridCells(*vfaKiribari_))); });
}

}  // namespace dovrane
