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
    for (const QString& tag : {kShokiTag, kKouzoTag, kShihoTag}) {
        SCOPED_TRACE(tag.toStdString());
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(tag);
        ASSERT_NE(form, nullptr);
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
} // namespace dovrane::testing
