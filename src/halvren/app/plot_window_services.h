/*
 * Declares the object that acts both as the main window's drawing service and as the host of the
 * shared drawing mode. Register puts it into the service table, and Open later gives it the main
 * window that its hooks work on.
 */
#pragma once

#include "drawing/ui/drawing_mode_services.h"
#include "halvren/app/shell_services.h"

namespace halvren {

// Halvren's hooks of the drawing-mode shell: its sheet, its part positions and boxes, and its settings.
class PlotWindowServices : public DrawingWindow, public drawing::DrawingModeServices {
public:
    // Replaces only the drawing entry and returns the rest unchanged, so registrations can be
    // chained. The table holds a plain pointer, so this object must outlive its use.
    ShellServices Register(ShellServices services = {})
    {
        services.drawing = this;
        return services;
    }

    static drawing::PlotWindowProfile Profile();

    // DrawingWindow
    void Open(frmMain& main) override;

    // drawing::PlotHost
    drawing::PartPlace PartPosition(int kind) const override;
    void SetPartPosition(int kind, const drawing::PartPlace& place) override;
    void PositionsModified() override;
    bool PartBoxEnabled(int kind) const override;
    void PrintSheet(const std::function<bool(QPrinter&)>& paint) override;

protected:
    drawing::PlotWindowProfile WindowProfile() const override { return Profile(); }
    void BuildSheet(drawing::PlotSub& plot) override;
    drawing::ExportProfile DrawingExportProfile() const override { return drawing::ExportProfile::LiningPlate(); }
    drawing::DrawingSource Source() const override;
    QString& LastExportPath(bool dxf) override;

private:
    // Not owned, and null until Open is called.
    frmMain* frm_ = nullptr;
};

}  // namespace halvren
