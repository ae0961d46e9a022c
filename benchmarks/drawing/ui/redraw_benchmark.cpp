/*
 * Measures how long the drawing control takes to redraw a large sheet and to repaint while a part
 * is dragged. Each benchmark builds its own Sheet, which fills the model, shows the control and
 * hands it the model, and then sets the view before timing starts. The two redraw cases share one
 * loop that shows the model again and fetches the image; the drag case moves only the band.
 */
#include "drawing/core/plot_renderer.h"
#include "drawing/core/plot_sub.h"
#include "drawing/core/sample_model.h"
#include "drawing/ui/drawing_control.h"

#include "support/report_fonts_application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace drawing;

QApplication& App()
{
    return benchmarks::EnsureReportFontsApplication<QApplication>();
}

// A 20,000-primitive sheet on A3 in a 1200 x 800 control, redrawn in full as after a part move.
struct Sheet {
    Sheet()
    {
        plot = drawing::testing::LargeModel(20000);
        plot.SetDisplayArea(20, 10, 390, 277);
        control.resize(1200, 800);
        control.show();
        control.SetPageSize(QSizeF(420, 297));
        control.Show(plot, ShowSettingsFor(plot, 10, 10, true));
    }
    // Must stay above control: Qt needs the application to exist before a widget is constructed.
    QApplication& app = App();
    PlotSub plot;
    DrawingControl control;
};

void Redraw(benchmark::State& state, Sheet& sheet)
{
    for (auto _ : state) {
        sheet.control.Show(sheet.plot, sheet.control.Settings());
        // Fetching the pixels makes the finished image part of the measured work.
        benchmark::DoNotOptimize(sheet.control.ViewImage().constBits());
    }
    // Gives primitives per second, so figures stay comparable if the size of the model changes.
    state.SetItemsProcessed(state.iterations() * sheet.plot.TotalPrimitiveCount());
}

void BM_RedrawWholePage(benchmark::State& state)
{
    Sheet sheet;
    sheet.control.SetDrawArea();
    Redraw(state, sheet);
}
BENCHMARK(BM_RedrawWholePage)->Unit(benchmark::kMillisecond);

void BM_RedrawAt100Percent(benchmark::State& state)
{
    Sheet sheet;
    sheet.control.SetZoom(100);
    Redraw(state, sheet);
}
BENCHMARK(BM_RedrawAt100Percent)->Unit(benchmark::kMillisecond);

// What a mouse move costs while a part is dragged: the kept sheet and the band, without redrawing the sheet.
void BM_DragBandRepaint(benchmark::State& state)
{
    Sheet sheet;
    sheet.control.SetZoom(100);
    // Fetches the image once before the loop, so that drawing the sheet is not charged to the
    // first move.
    sheet.control.ViewImage();
    QImage target(sheet.control.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    double x = 0;
    for (auto _ : state) {
        x += 1;
        // Rectangle and point shift together by 1 each round, from 2001 and 2701 in the first, so
        // no repaint meets the band where it was.
        sheet.control.SetDragBand(DragBand{QRectF(2000 + x, 2000, 1500, 900), QPointF(2700 + x, 2400)});
        // Paints at once into the image, without waiting for the event loop to deliver a paint
        // event.
        sheet.control.viewport()->render(&target);
    }
}
BENCHMARK(BM_DragBandRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
