#include "input_forms_fixture.h"
#include "support/form_geometry.h"

#include <QDir>

namespace halvren::testing {
namespace {

class FormLayoutTest : public InputFormsFixture {};

// Run at 96 dpi and, by a second test entry, at 144 dpi: nothing clips or overlaps, and each form is
// saved as a picture for a person to look at.
TEST_F(FormLayoutTest, FormsNeitherClipNorOverlap)
{
    OpenExample();
    const QString folder = QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("../artefacts/input_forms"));
    QDir().mkpath(folder);
    const struct {
        const char* item;
        QString tag;
    } forms[] = {{"mnuDataShoki", kShokiTag}, {"mnuDataKaju", kKajuTag}, {"mnuDataShiho", kShihoTag}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.tag.toStdString());
        main->Menu(QString::fromLatin1(f.item))->trigger();
        common::InputFormBase* form = main->FindInputForm(f.tag);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            window->adjustSize();
        QApplication::processEvents();
        EXPECT_GE(form->width(), form->minimumSizeHint().width());
        EXPECT_GE(form->height(), form->minimumSizeHint().height());

        suite_testing::ExpectNoClipOrOverlap(form);
        const QString file = QDir(folder).filePath(QStringLiteral("%1_%2dpi.png").arg(form->Name()).arg(form->logicalDpiY()));
        EXPECT_TRUE(form->grab().save(file));
    }
}

} // namespace
} // namespace halvren::testing
