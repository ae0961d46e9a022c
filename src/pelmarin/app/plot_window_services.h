#pragma once

#include "drawing/ui/drawing_mode_services.h"
#include "pelmarin/app/shell_services.h"

namespace pelmarin {

class Project;

// Pelmarin's hooks of the drawing-mode shell: its sheet, its six part boxes and positions, its exports
// and settings.
class PlotWindowServices : public DrawingWindow, public drawing::DrawingModeServices {
public:
    ShellServices Register(ShellServices services = {})
    {
        services.drawing = this;
        return services;
    }

    static drawing::PlotWindowProfile Profile();
    // Whether the box of a part kind may be used: section A only for the closed shaft, the deck plan
    // only with a deck on a closed shaft.
    static bool PartBoxEnabledFor(const Project& project, int kind);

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
    drawing::ExportProfile DrawingExportProfile() const override { return drawing::ExportProfile::BracedShaft(); }
    drawing::DrawingSource Source() const override;
    QString& LastExportPath(bool dxf) override;

private:
    frmMain* frm_ = nullptr;
};

}  // namespace pelmarin
