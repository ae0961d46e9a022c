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
    for (const QString& tag : {kShokiTag, kKouzoTag, kYaitaTag, kAnteiTag, kShihoTag, kKiribariTag}) {
        SCOPED_TRACE(tag.toStdString());
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(tag);
        ASSERT_NE(form, nullptr);
        // The strut window is its grid, its sketch and the buttons.
        suite_testing::CheckLayoutAndSavePicture(form, form->Name(), folder, tag == kKiribariTag ? 3 : 10);
    }
}

} // namespace
} // namespace dovrane::testing
