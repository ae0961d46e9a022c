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
        suite_testing::CheckLayoutAndSavePicture(form, form->Name(), folder);
    }
}

} // namespace
} // namespace halvren::testing
