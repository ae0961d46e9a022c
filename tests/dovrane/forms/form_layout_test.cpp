#include "forms_fixture.h"
#include "support/form_geometry.h"

#include "dovrane/forms/frm_inp_dosou.h"
#include "platform/widgets/flex_grid.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>

namespace dovrane::testing {
namespace {

class FormLayoutTest : public FormsFixture {};

// Run at 96 dpi and, by a second test entry, at 144 dpi: nothing clips or overlaps, and each window is
// saved as a picture of the braced example for a person to look at.
TEST_F(FormLayoutTest, FormsNeitherClipNorOverlap)
{
    OpenExample();
    const QString folder =
        QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("../artefacts/dovrane_input_forms"));
    QDir().mkpath(folder);
    // The soil-layer window opens from the item of its active side; it and the strut window are grids,
    // a sketch and the buttons.
    const QString soil = QStringLiteral("DosouShudou");
    for (const QString& item : {kShokiTag, kKouzoTag, kYaitaTag, kAnteiTag, kShihoTag, kKiribariTag, soil}) {
        SCOPED_TRACE(item.toStdString());
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(item);
        ASSERT_NE(form, nullptr);
        suite_testing::CheckLayoutAndSavePicture(form, form->Name(), folder,
                                                 item == soil || item == kKiribariTag ? 3 : 10);
    }

    // The unit labels sit inside the lower right corner of their header cells, and both grids fit their tabs.
    auto* dosou = dynamic_cast<frmInpDosou*>(main->FindInputForm(kDosouTag));
    ASSERT_NE(dosou, nullptr);
    for (int tab = 0; tab < 2; ++tab) {
        dosou->stbDosou()->setCurrentIndex(tab);
        QApplication::processEvents();
        platform::FlexGrid* grid = dosou->vfaDosou(tab);
        EXPECT_TRUE(dosou->stbDosou()->currentWidget()->rect().contains(grid->geometry()));
        QHeaderView* header = grid->horizontalHeader();
        for (auto [name, col] : {std::pair{"lblTaniJuryo%1", kSoilGamma}, std::pair{"lblAdhesive%1", kSoilCohesion}}) {
            auto* label = Child<QLabel>(dosou, QString::fromLatin1(name).arg(tab));
            const QRect cell(header->sectionViewportPosition(col - 1), 0, header->sectionSize(col - 1),
                             header->height());
            EXPECT_TRUE(cell.contains(label->geometry())) << name;
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << name;
        }
    }
    auto* eo = Child<QLabel>(dosou, QStringLiteral("lblHenkeiKeisu"));
    QHeaderView* header = dosou->vfaDosou(1)->horizontalHeader();
    EXPECT_TRUE(
        QRect(header->sectionViewportPosition(kSoilEo - 1), 0, header->sectionSize(kSoilEo - 1), header->height())
            .contains(eo->geometry()));
    suite_testing::CheckLayoutAndSavePicture(dosou, QStringLiteral("frmInpDosou_passive"), folder, 3);
}

// The member window on each of its tabs, opened through the tab's Data menu item.
TEST_F(FormLayoutTest, MemberTabsNeitherClipNorOverlap)
{
    OpenExample();
    const QString folder =
        QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("../artefacts/dovrane_input_forms"));
    QDir().mkpath(folder);
    const char* const items[] = {"mnuDataBuzaiDodome", "mnuDataBuzaiHaraokoshi", "mnuDataBuzaiKiribari",
                                 "mnuDataBuzaiHiuchi"};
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

}  // namespace
}  // namespace dovrane::testing
