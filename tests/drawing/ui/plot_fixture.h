#pragma once

// A main window with the drawing commands, and a drawing window over a small A3 sheet whose top and
// bottom margins differ: part 1 is the frame, part 2 a box at its origin, part 3 a box around a
// reference point shifted by (37, 0), part 7 a deck plan whose box the project cannot use.

#include "common/ui/mdi_main_window.h"
#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_plot.h"
#include "drawing/ui/plot_host.h"
#include "support/recording_dialogs.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace drawing::testing {

common::CommandTable DrawingCommandTable();

class TestMain : public common::MdiMainWindow {
public:
    TestMain();
    QString ProgramTitle() const override { return QStringLiteral("テスト"); }
    QComboBox* zoomBox = nullptr;
    QAction* zoomBoxAction = nullptr;
    suite_testing::RecordingDialogs dialogs;
};

class TestHost : public PlotHost {
public:
    explicit TestHost(TestMain& main);

    common::MdiMainWindow& MainWindow() override { return main_; }
    QComboBox* ZoomBox() override { return main_.zoomBox; }
    QAction* ZoomBoxAction() override { return main_.zoomBoxAction; }
    PlotSub& Plot() override { return plot; }
    SheetLayout Sheet() const override { return sheet; }
    PartPlace PartPosition(int kind) const override
    {
        const auto it = positions.find(kind);
        return it == positions.end() ? PartPlace{} : it->second;
    }
    void SetPartPosition(int kind, const PartPlace& place) override { positions[kind] = place; }
    void PositionsModified() override { ++modified; }
    bool PartBoxEnabled(int kind) const override { return kind != 7; }
    bool ColourPrinting() const override { return colourPrinting; }
    QSizeF GridSteps() const override { return {10.0, 10.0}; }
    void PrintSheet(const std::function<bool(QPrinter&)>& paint) override;

    // Rebuilds the sheet from the positions.
    void BuildSheet();

    PlotSub plot;
    SheetLayout sheet{420, 297, 20, 15, 390, 277};
    std::map<int, PartPlace> positions;
    int modified = 0;
    bool colourPrinting = true;
    QString printFile;

private:
    TestMain& main_;
};

PlotWindowProfile TestProfile();

class PlotFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    DrawingControl& Control() { return *window->drwMainPlot(); }
    // Page point of a stored point of a part at its current origin.
    QPointF PageOf(int kind, double x, double y) const;
    // A part dragged from its stored point (x, y) by (dx, dy) mm on the sheet, dropped with a click.
    void Drag(int kind, double x, double y, double dx, double dy, Qt::KeyboardModifiers modifiers = {});
    void Down(QPointF page, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void Up(QPointF page, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPointF page, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButtons buttons = {});
    void DoubleClick(QPointF page);
    void SetGrid(bool on);
    QString Status() const { return main->StatusText(); }

    std::unique_ptr<TestMain> main;
    std::unique_ptr<TestHost> host;
    frmPlot* window = nullptr;
};

}  // namespace drawing::testing
