#pragma once

// Benchmarks that measure text need an application (offscreen) with the report fonts registered: a GUI
// application, or a widgets one for benchmarks that show windows. It is never destroyed: at exit Qt's
// thread data is gone before a static would be.

#include "platform/fonts/font_registry.h"

#include <QGuiApplication>

namespace benchmarks {

template <class Application = QGuiApplication>
Application& EnsureReportFontsApplication()
{
    static int argc = 1;
    static char name[] = "benchmark";
    static char* argv[] = {name, nullptr};
    static Application* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new Application(argc, argv);
        platform::RegisterReportFonts();
        return a;
    }();
    return *app;
}

}  // namespace benchmarks
