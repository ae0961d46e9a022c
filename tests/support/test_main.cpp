#include <gtest/gtest.h>

#include "platform/fonts/font_registry.h"
#include "settings_root.h"

#include <QTemporaryDir>

#include <cstdio>

#if defined(SUITE_TEST_PROGRAM_APPLICATION)
// The programs' own application object, with its guard round every event handler.
#include "common/ui/program_application.h"
using TestApplication = common::ProgramApplication;
#elif defined(SUITE_TEST_WIDGETS)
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
    // Each test program keeps its settings to itself: programs running side by side share none, and none
    // reaches the user's own.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) {
        std::fputs("no temporary folder for the settings\n", stderr);
        return 1;
    }
    const suite_testing::SettingsRoot settingsRoot(settingsFolder.path());
    TestApplication app(argc, argv);
    // Page breaks depend on font metrics: every test lays out with the same registered fonts.
    platform::RegisterReportFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
