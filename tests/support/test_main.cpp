#include <gtest/gtest.h>

#include "platform/fonts/font_registry.h"

#ifdef SUITE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char* argv[])
{
#ifndef SUITE_TEST_REAL_DISPLAY
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    // Page breaks depend on font metrics: every test lays out with the same registered fonts.
    platform::RegisterReportFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
