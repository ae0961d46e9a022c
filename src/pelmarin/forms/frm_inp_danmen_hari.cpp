/*
 * Edits the depths of the bracing levels of the shaft section in a grid and shows them in a scaled
 * sketch beside it. ReadDanHariData fills the grid from the project record; typed cells then pass
 * through the commit rule of editor_, which checks and recolours them, and the sketch follows when
 * editing ends. UpdateDanHariData takes the grid back into a record: a scratch one for the check,
 * the project's own when storing. Only the depth column is stored, since the interval column can
 * be derived from it. Storing also publishes the number of levels as the stage count, which the
 * member form depends on.
 */
#include "pelmarin/forms/frm_inp_danmen_hari.h"

#include "common/core/level_grid.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form_host.h"
#include "common/ui/shaft_section_sketch.h"
#include "common/ui/sketch_symbols.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/data/grid_routines.h"
#include "pelmarin/data/project.h"
#include "pelmarin/forms/input_grids.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace pelmarin {

namespace {

const QColor kWall(128, 0, 0);
const QColor kLevel(144, 0, 0);
// Upper limit of a cell, itself allowed: 9999 passes CellErrorText and 9999.5 fails.
constexpr double kMaxCellValue = 9999;

}  // namespace

frmInpDanmenHari::frmInpDanmenHari(common::InputFormHost& host, Project& project)
    : ProjectInputForm(host, project, kDanHariTag)
{
    setWindowTitle(QStringLiteral("断面梁位置データの入力"));
    auto* body = new QWidget(this);
    auto* layout = new QHBoxLayout(body);
    vfaDanHari_ = new platform::FlexGrid(body);
    vfaDanHari_->setObjectName(QStringLiteral("vfaDanHari"));
    LayoutTwoColumnGrid(*vfaDanHari_, {QStringLiteral("  № "), QStringLiteral("位置(m)"), QStringLiteral("間隔(m)")}, 8,
                        1100, 380);
    layout->addWidget(vfaDanHari_, 0, Qt::AlignTop);
    drwDanHari_ = new platform::SketchCanvas(body);
    drwDanHari_->setObjectName(QStringLiteral("drwDanHari"));
    drwDanHari_->setMinimumSize(181, 249);
    layout->addWidget(drwDanHari_, 1);
    SetBody(body);

    common::GridCellEditor::Rules rules;
    // Runs for an unchanged text too, so the cell is checked and coloured again without marking
    // the form as changed. The -1 pair stands for no block selection, and the text goes along by
    // pointer so that the check can judge what was typed.
    rules.commit = [this](int row, int col, const QString& text, bool changed) {
        if (changed)
            DataChaned(true);
        CheckCells(row, col, -1, -1, &text);
        SetCellColor();
    };
    // The sketch waits for the end of editing; commit itself does not redraw it.
    rules.ended = [this] { DrawDanHari(); };
    rules.hint = [this](int row, int col) { ShowControlHint(row, col); };
    rules.enterTarget = [this](int row, int col) { return EnterTargetOf(*vfaDanHari_, row, col); };
    editor_ = new common::GridCellEditor(*this, *vfaDanHari_, rules);
    editor_->TextEditor()->setObjectName(QStringLiteral("txtDanHari"));
    RaiseOnClick(drwDanHari_);
    RedrawOnResize(drwDanHari_, [this] { DrawDanHari(); });

    ReadDanHariData();
    FinishLoad();
    SetCellColor();
    DrawDanHari();
}

void frmInpDanmenHari::DataChaned(bool enable)
{
    // Until loading has finished both calls are ignored, so filling the grid cannot mark the form
    // as changed. This overload hides the base class's DataChaned without arguments, hence the
    // qualified call below.
    if (!Loaded())
        return;
    if (enable)
        ProjectInputForm::DataChaned();
    else
        SetPending(false);
}

void frmInpDanmenHari::Activated(bool on)
{
    Host().SetInputClipBordTimer(false);
    Host().SetGridEditMenus(on);
    // The sketch takes the shaft size and the base layers from the project, not from this form, so
    // it is drawn anew each time the form comes to the front.
    if (on)
        DrawDanHari();
    ShowControlHint();
}

void frmInpDanmenHari::ShowFocusHint()
{
    ShowControlHint();
}

void frmInpDanmenHari::ShowControlHint(int row, int col)
{
    // A negative row asks for the current cell, and then the column passed in is replaced as well.
    if (row < 0) {
        row = vfaDanHari_->Row();
        col = vfaDanHari_->Col();
    }
    if (col == common::kLevelDepthCol)
        Host().SetStatusText(QStringLiteral("ＧＬからの深さを ｍ単位で入力して下さい。"));
    else if (col == common::kLevelIntervalCol)
        Host().SetStatusText(vfaDanHari_->Row() == 1
                                 ? QStringLiteral("ＧＬとの間隔を ｍ単位で入力して下さい。")
                                 : QStringLiteral("直上の梁位置からの間隔を ｍ単位で入力して下さい。"));
}

void frmInpDanmenHari::ReadDanHariData()
{
    const ShaftDrawingData& d = project_.records.data;
    // Each interval is measured from the last filled level above, and the first from GL, which is
    // 0. Depths of 1.5, blank and 4.0 give intervals of 1.5, blank and 2.5.
    double above = 0;
    for (int r = 1; r < vfaDanHari_->Rows(); ++r) {
        QString depth;
        QString spacing;
        // Rows past the stored count, and blank levels, are written as empty texts, which clears
        // what the grid held. Capping at kMaxStages keeps the index inside DanDepth whatever count
        // the record carries.
        if (r <= std::min<int>(d.DanCount, kMaxStages) && !d.DanDepth[r].IsBlank()) {
            const double v = d.DanDepth[r].Value();
            depth = platform::Format(v, common::kLevelCellFormat);
            spacing = platform::Format(v - above, common::kLevelCellFormat);
            above = v;
        }
        vfaDanHari_->SetTextMatrix(r, common::kLevelDepthCol, depth);
        vfaDanHari_->SetTextMatrix(r, common::kLevelIntervalCol, spacing);
    }
}

bool frmInpDanmenHari::StoreInput()
{
    // Does no checking of its own; CheckInput is the step that judges the same grid through a
    // scratch record.
    UpdateDanHariData(project_.records.data, true);
    return true;
}

void frmInpDanmenHari::UpdateDanHariData(ShaftDrawingData& record, bool apply)
{
    common::FlexGridCells cells(*vfaDanHari_);
    // The count is the last used row, not the number of filled ones: with rows 1 and 3 filled it
    // is 3, and row 2 counts as a level without a depth.
    record.DanCount = static_cast<std::int16_t>(std::min(pelmarin::GetLastUsedGridRow(cells), kMaxStages));
    for (int i = 1; i <= record.DanCount; ++i) {
        const QString text = vfaDanHari_->TextMatrix(i, common::kLevelDepthCol);
        // An empty depth leaves the stored one (the scratch record of a check starts empty).
        if (!text.trimmed().isEmpty())
            record.DanDepth[i] = CellInput(text);
    }
    // A check ends here, so it changes nothing outside its scratch record.
    if (!apply)
        return;
    Host().EnablePrintCommands(false);
    // The old count must be read before it is overwritten. The member form is set up again only
    // when the count really changed and that form is open.
    const std::int16_t before = project_.values.StageCount;
    project_.values.StageCount = record.DanCount;
    if (before != record.DanCount)
        if (ProjectInputForm* members = OpenProjectForm(kBuzaiTag))
            members->GridInitialize();
    Host().InputToolbarButtonEnabled();
}

bool frmInpDanmenHari::CheckDanHariJouken(int mode)
{
    (void)mode;
    // Returns true when the check fails, which is why CheckInput negates it.
    ShaftDrawingData record;
    UpdateDanHariData(record, false);
    ClearErrorTips();
    RecalcSpacing();
    QString message;
    int row = 0;
    int col = 0;
    if (CheckSectionLevels(Checks(record), message, row, col) == 0)
        return false;
    // Row and column can come back as 0 when no cell was named; raising them to 1 keeps the
    // message off the heading row and the number column.
    common::ShowGridCellError(*this, *editor_, *vfaDanHari_, std::max(row, 1), std::max(col, 1), message);
    return true;
}

// ---- cells ----------------------------------------------------------------------------------------------------

QString frmInpDanmenHari::CellErrorText(const QString& text, bool emptyAllowed)
{
    if (text.trimmed().isEmpty())
        return emptyAllowed ? QString() : QStringLiteral("数値が入力されていません。");
    const double v = platform::Val(text);
    // Zero is refused along with negative numbers, so a text that Val reads as 0 ends here too.
    if (v <= 0)
        return QStringLiteral("数値の許容範囲を外れています。| V > 0 ");
    if (v > kMaxCellValue)
        return QStringLiteral("数値の許容範囲を外れています。| V ≦ ") + platform::CStr(kMaxCellValue);
    return {};
}

void frmInpDanmenHari::CheckAfterCellEdit(int row, int col, int rowSel, int colSel)
{
    // No typed text is passed, so the texts already in the grid are judged.
    CheckCells(row, col, rowSel, colSel, nullptr);
}

void frmInpDanmenHari::CheckCells(int row, int col, int rowSel, int colSel, const QString* value)
{
    common::LevelBlockRules rules;
    rules.limit = project_.values.ShaftDepth;
    // An empty typed text is handed on as none at all. The depth limit is read from the project at
    // every check and so follows a changed shaft depth.
    const QString* typed = value && !value->isEmpty() ? value : nullptr;
    common::CheckLevelGridBlock(*this, *editor_, *vfaDanHari_, row, col, rowSel, colSel, typed, rules);
}

void frmInpDanmenHari::SetCellColor()
{
    // Repainting is held back until all cells have their colour. Blank cells pass, and columns
    // with negative column data are left out.
    vfaDanHari_->SetRedraw(false);
    for (int r = 1; r < vfaDanHari_->Rows(); ++r)
        for (int c = 1; c < vfaDanHari_->Cols(); ++c)
            if (vfaDanHari_->ColData(c) >= 0)
                PaintCell(*vfaDanHari_, r, c, !CellErrorText(vfaDanHari_->TextMatrix(r, c), true).isEmpty());
    vfaDanHari_->SetRedraw(true);
}

void frmInpDanmenHari::RecalcSpacing()
{
    common::FlexGridCells cells(*vfaDanHari_);
    common::RecalcLevelIntervals(cells);
}

void frmInpDanmenHari::GridAfterAction()
{
    SetCellColor();
    RecalcSpacing();
    DataChaned(true);
    DrawDanHari();
}

// ---- sketch ---------------------------------------------------------------------------------------------------

void frmInpDanmenHari::DrawDanHari()
{
    const PublishedValues& v = project_.values;
    // Both sizes are divisors of the scale below.
    if (v.ShaftWidth <= 0 || v.ShaftDepth <= 0)
        return;
    const ShaftDrawingData& d = project_.records.data;
    platform::SketchCanvas& c = *drwDanHari_;
    const double cw = c.WidthTwips();
    const double ch = c.HeightTwips();
    c.Clear();
    c.SetOrigin(QPointF(0, 0));
    // Height shown: the shaft plus the wall below its bottom, taken as 1.5 while no wall length is
    // set.
    const double T = v.ShaftDepth + (d.YtL > 0 ? d.YtL : 1.5);
    const double p = c.LineGap();
    // The tighter direction sets one scale for both. A canvas of 3000 by 4000 twips with a width
    // of 5 and T of 10 gives min(480, 360), so 360 twips per metre.
    const double s = std::min(cw * 0.8 / v.ShaftWidth, ch * 0.9 / T);
    // Rounds down to a multiple of the line gap: with a gap of 15, 100 becomes 90.
    const auto snap = [p](double x) { return std::floor(x / p) * p; };
    const double D = snap(v.ShaftDepth * s);
    const double Bw = snap(v.ShaftWidth * s);
    const double y0 = snap((ch - T * s) / 2);
    const double x0 = snap((cw - Bw) / 2);
    const double w = 1.5 * p;
    const double yb = y0 + D;
    // The wall may start below ground by the top space, and it runs past the bottom yb down to yf.
    const double yt = std::floor(y0 + v.ShaftTopSpace * s);
    const double yf = std::floor(y0 + T * s);

    common::DrawBaseLayers(c, x0 + w, x0 + Bw - w, yb, d.KsIsT > 0 ? snap(d.KsIsT * s) : 0,
                           d.KsCnT > 0 ? snap(d.KsCnT * s) : 0, false);
    c.Line(QPointF(0, y0), QPointF(x0, y0), common::kSketchGround);
    c.Line(QPointF(x0, y0), QPointF(x0, yt), common::kSketchGround);
    c.Line(QPointF(cw, y0), QPointF(x0 + Bw - p / 4, y0), common::kSketchGround);
    c.Line(QPointF(x0 + Bw - p / 4, y0), QPointF(x0 + Bw - p / 4, yt), common::kSketchGround);
    c.Line(QPointF(x0 + w, yb), QPointF(x0 + Bw - w, yb), common::kSketchGround);
    const double q = 0.9 * p;
    common::DrawFixedSymbol(c, QPointF(x0 + 50, yb), q, common::kSketchGround);
    common::DrawFixedSymbol(c, QPointF(x0 - 50 - 15 * q, y0), q, common::kSketchGround);
    common::DrawFixedSymbol(c, QPointF(x0 + Bw + w + 30, y0), q, common::kSketchGround);
    c.Rect(QPointF(x0, yt), QPointF(x0 + w + 1, yf), kWall, QColor(), Qt::NoBrush);
    c.Rect(QPointF(x0 + Bw - w, yt), QPointF(x0 + Bw, yf), kWall, QColor(), Qt::NoBrush);

    const double h = snap(0.2 * s);
    const double penPixels = p / 2 / c.TwipsPerPixel();
    common::FlexGridCells cells(*vfaDanHari_);
    // Levels come from the grid and not from the record, so edits not yet stored are visible.
    const int last = pelmarin::GetLastUsedGridRow(cells);
    for (int r = 1; r <= last; ++r) {
        const QString text = vfaDanHari_->TextMatrix(r, common::kLevelDepthCol);
        if (text.trimmed().isEmpty())
            continue;
        // A level below the canvas is drawn on its bottom edge.
        const double y = std::min(platform::Val(text) * s + y0, ch);
        c.Rect(QPointF(x0 + w, y - h / 2), QPointF(x0 + Bw - w - p / 2, y + h / 2), kLevel, QColor(), Qt::NoBrush,
               penPixels);
        // The second rectangle is inset at top and bottom only, which doubles the horizontal edges
        // while the ends coincide.
        c.Rect(QPointF(x0 + w, y - h / 2 + p / 2), QPointF(x0 + Bw - w - p / 2, y + h / 2 - p / 2), kLevel, QColor(),
               Qt::NoBrush, penPixels);
    }
}

}  // namespace pelmarin
