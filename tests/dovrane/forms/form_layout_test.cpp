#include "forms_fixture.h"
#include "support/form_geometry.h"

#include <QDir>

namespace dovrane::testing {
namespace {

class FormLayoutTest : public FormsFixture {};

// Run at 96 dpi and, by a second test entry, at 144 dpi: nothing clips or overlaps, and each window is
// saved as a picture of the braced example for a person to look at.
TEST_F(FormLayoutTest, FormsNeitherClipNorOverlap)
{
    OpenExample();
    const QString folder = QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("../artefacts/dovrane_input_forms"));
    QDir().mkpath(folder);
    for (const QString& tag : {kShokiTag, kKouzoTag, kYaitaTag, kAnteiTag, kShihoTag}) {
        SCOPED_TRACE(tag.toStdString());
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(tag);
        ASSERT_NE(form, nullptr);
        suite_testing::CheckLayoutAndSavePicture(form, form->Name(), folder);
    }
}

// The member window on each of its tabs, opened through the tab's Data menu item.
TEST_F(FormLayoutTest, MemberTabsNeitherClipNorOverlap)
{
    OpenExample();
    const QString folder = QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("../artefacts/dovrane_input_forms"));
    QDir().mkpath(folder);
    const char* const items[] = {"mnuDataBuzaiDodome", "mnuDataBuzaiHaraokoshi", "mnuDataBuzaiKiribari", "mnuDataBuzaiHiuchi"};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(items[tab]);
        main->Menu(QString::fromLatin1(items[tab]))->trigger();
        common::InputFormBase* form = main->FindInputForm(kBuzaiTag);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }));
        ASSERT_EQ(form->CurrentTab(), tab);
        // The chosen-members side in use, so that the lists and move buttons show as a user sees them.
        if (tab == 2)
            Child<QAbstractButton>(form, QStringLiteral("optSelect1"))->click();
        // The window grows to its new tab once the layouts have settled.
        EXPECT_TRUE(QTest::qWaitFor([form] { return form->height() >= form->minimumSizeHint().height(); }));
        suite_testing::CheckLayoutAndSavePicture(form, form->Name() + QString::number(tab), folder);
    }
}

} // namespace
} // namespace dovrane::testing
