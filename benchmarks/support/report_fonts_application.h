#pragma once

// Benchmarks that measure text need a GUI application (offscreen) with the report fonts registered.

#include "platform/fonts/font_registry.h"

#include <QGuiApplication>

namespace benchmarks {

inline void EnsureReportFontsApplication()
{
    static int argc = 1;
    static char name[] = "benchmark";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QGuiApplication(argc, argv);
        platform::RegisterReportFonts();
        return a;
    }();
    (void)app;
}

}  // namespace benchmarks
