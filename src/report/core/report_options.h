#pragma once

#include "common/core/page_setup_values.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace report {

// The page setup and report options the writer reads, with the defaults of a new project. Lengths in mm,
// the paper in twips (what the printer offers).
struct ReportOptions {
    common::PageSetupValues page = common::NewProjectPageSetup();
    bool BothUnit = false;
    double SICnvrt = 10;
    bool ItalicOn = false;
    bool SmallOn = false;
    double paperWidthTw = 11906;  // A4 portrait
    double paperHeightTw = 16838;
};

struct HeaderFooterItem {
    QString Text;
    std::int16_t Position = 0;  // 0 not printed, 1..3 top left/centre/right, 4..6 bottom left/centre/right
    QString FontName;
    std::int16_t FontSize = 0;
    bool Bold = false;
    bool Italic = false;
};

// The writer's questions and messages; texts use "|" as line break. The defaults answer for a
// headless run: messages are dropped and questions answered Yes.
struct ReportPrompts {
    QString programTitle = QStringLiteral("ライナープレート");
    std::function<void(const QString& caption, const QString& message)> showError;
    // A note about something the report did instead of what was asked; the report goes on.
    std::function<void(const QString& caption, const QString& message)> showNote;
    std::function<bool(const QString& caption, const QString& message)> askYesNo;
};

}  // namespace report
