/*
 * Checks the settings store that replaces registry keys with ini files. The fixture points the
 * settings root at a fresh temporary folder for each test, so tests share no values and leave the
 * user's own settings alone. Values are written through one AppSettings and often read through
 * another, which proves that they reached the disk. Missing or unreadable values come back as the
 * caller's default.
 */
#include "platform/settings/app_settings.h"

#include "support/settings_root.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

const QString kHalvrenKey = QStringLiteral("Software\\Vessor Products\\Halvren\\2.0\\");

// The redirection must end before its folder goes: TearDown resets settingsRoot_ while root_ still
// exists.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        settingsRoot_.emplace(root_.path());
    }
    void TearDown() override { settingsRoot_.reset(); }

    QTemporaryDir root_;
    // Optional, because the path is known only once root_ has been checked in SetUp.
    std::optional<suite_testing::SettingsRoot> settingsRoot_;
};

TEST_F(AppSettingsTest, MissingValuesGiveTheirDefaultsAndNothingIsWritten)
{
    AppSettings settings(kHalvrenKey);
    EXPECT_EQ(settings.Text(AppSettings::kSettings, QStringLiteral("GridMode"), QStringLiteral("True")),
              QStringLiteral("True"));
    EXPECT_EQ(settings.Number(AppSettings::kSettings, QStringLiteral("MainLeft"), 500), 500);
    // A missing list still has the requested length, filled with empty texts, so callers can index
    // it up to the count.
    EXPECT_EQ(settings.List(AppSettings::kRecentFiles, QStringLiteral("File"), 4), QStringList({{}, {}, {}, {}}));
    // Reading defaults must not create the file.
    EXPECT_FALSE(QFile::exists(settings.FilePath()));
}

TEST_F(AppSettingsTest, ValuesSurviveANewInstanceUnderTheProgramKey)
{
    {
        AppSettings settings(kHalvrenKey);
        EXPECT_TRUE(
            settings.SetText(AppSettings::kSettings, QStringLiteral("DefaultPath"), QStringLiteral("/home/設計/立坑")));
        EXPECT_TRUE(settings.SetNumber(AppSettings::kSettings, QStringLiteral("WindowState"), 2));
        EXPECT_TRUE(settings.SetNumber(AppSettings::kSettings, QStringLiteral("TreeWidthRatio"), 0.15));
        EXPECT_TRUE(settings.SetList(AppSettings::kRecentFiles, QStringLiteral("File"),
                                     {QStringLiteral("/p/a.hvd"), QStringLiteral("/p/b.hvd")}, 4));
    }
    AppSettings settings(kHalvrenKey);
    // The key's leading "Software" is dropped, its middle parts become folders and its last part,
    // "2.0", names the ini file.
    EXPECT_EQ(settings.FilePath(), root_.path() + QStringLiteral("/Vessor Products/Halvren/2.0.ini"));
    EXPECT_EQ(settings.Text(AppSettings::kSettings, QStringLiteral("DefaultPath")), QStringLiteral("/home/設計/立坑"));
    // Numbers are stored as text, so a value written with SetNumber can be read with Text as well.
    EXPECT_EQ(settings.Text(AppSettings::kSettings, QStringLiteral("WindowState")), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(settings.Number(AppSettings::kSettings, QStringLiteral("TreeWidthRatio"), 0), 0.15);
    // Two entries were written with a count of 4; the unused places read back as empty.
    EXPECT_EQ(settings.List(AppSettings::kRecentFiles, QStringLiteral("File"), 4),
              QStringList({QStringLiteral("/p/a.hvd"), QStringLiteral("/p/b.hvd"), {}, {}}));
    // Another program's key is another store.
    AppSettings other(QStringLiteral("Software\\Vessor Products\\Dovrane\\3.0\\"));
    EXPECT_EQ(other.Text(AppSettings::kSettings, QStringLiteral("DefaultPath"), QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST_F(AppSettingsTest, ATextThatIsNotANumberReadsAsTheDefaultNumber)
{
    AppSettings settings(kHalvrenKey);
    settings.SetText(AppSettings::kSettings, QStringLiteral("MainTop"), QStringLiteral("abc"));
    EXPECT_EQ(settings.Number(AppSettings::kSettings, QStringLiteral("MainTop"), 10), 10);
    // Blanks around a number are ignored, whereas "abc" above gives the default 10.
    settings.SetText(AppSettings::kSettings, QStringLiteral("MainTop"), QStringLiteral(" 120 "));
    EXPECT_EQ(settings.Number(AppSettings::kSettings, QStringLiteral("MainTop"), 10), 120);
}

TEST_F(AppSettingsTest, TheListDropsEntriesBeyondItsCount)
{
    AppSettings settings(kHalvrenKey);
    settings.SetList(
        AppSettings::kRecentFiles, QStringLiteral("File"),
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 4);
    // Five entries were given with a count of 4. Reading five places shows that the last entry was
    // not stored.
    EXPECT_EQ(settings.List(AppSettings::kRecentFiles, QStringLiteral("File"), 5).last(), QString());
}

TEST_F(AppSettingsTest, ThePasswordIsASettingWithTheProgramsDefault)
{
    AppSettings settings(kHalvrenKey);
    EXPECT_EQ(settings.DataFilePassword(QStringLiteral("604QEWD")), QStringLiteral("604QEWD"));
    settings.SetText(AppSettings::kSettings, QStringLiteral("DataFilePassword"), QStringLiteral("other"));
    EXPECT_EQ(settings.DataFilePassword(QStringLiteral("604QEWD")), QStringLiteral("other"));
    // The file can hold a password, so group and others get no access. Qt also reports the User
    // flags because the running user owns the file.
    EXPECT_EQ(QFile::permissions(settings.FilePath()),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(AppSettingsTest, AKeyCannotLeaveTheSettingsRoot)
{
    AppSettings settings(QStringLiteral("Software\\..\\..\\x/y\\"));
    // The slash after the root matters: without it, a sibling folder whose name merely begins like
    // the root would pass.
    EXPECT_TRUE(settings.FilePath().startsWith(root_.path() + u'/'));
    EXPECT_FALSE(settings.FilePath().contains(QStringLiteral("/../")));
}

TEST_F(AppSettingsTest, RegisteredUserFallsBackToTheSystemUser)
{
    // Must come before SetRegisteredUser, while the fresh root holds no name and the fallback
    // answers. The organization has no such fallback and stays empty.
    EXPECT_FALSE(RegisteredUserName().isEmpty());
    EXPECT_EQ(RegisteredOrganization(), QString());
    ASSERT_TRUE(SetRegisteredUser(QStringLiteral("山田 太郎"), QStringLiteral("ヴェッサー建設")));
    EXPECT_EQ(RegisteredUserName(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(RegisteredOrganization(), QStringLiteral("ヴェッサー建設"));
}

}  // namespace
