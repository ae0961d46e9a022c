// A project typed into the input forms from nothing gives the calculation of the example it copies.

#include "input_forms_fixture.h"
#include "support/batch_calc.h"

#include "common/core/grid_ops.h"
#include "common/ui/flex_grid_cells.h"
#include "halvren/forms/frm_inp_fukko.h"
#include "halvren/forms/frm_inp_plate.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

namespace halvren::testing {
namespace {

// Helpers for the moves a user makes in the forms. Those that assert return void, as a fatal
// googletest assertion returns from the function it stands in; such a failure ends the helper and
// not the test that called it.
class NewProjectTest : public InputFormsFixture {
protected:
    template <class W = platform::NumberBox>
    static W* C(QWidget* form, const char* name)
    {
        return Child<W>(form, QString::fromLatin1(name));
    }
    // Picks an entry by its exact text. findText gives -1 when the list lacks it, so a missing
    // entry stops here with its name. setCurrentIndex does not emit activated, the signal Qt keeps
    // for a user's choice, so it is emitted by hand.
    static void Choose(QWidget* form, const char* name, const QString& text)
    {
        auto* box = C<QComboBox>(form, name);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << name << " " << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // click() toggles a check box, so callers that need it set or cleared look at isChecked first.
    static void Click(QWidget* form, const char* name) { C<QAbstractButton>(form, name)->click(); }
    // Stores and closes a form by its OK button. Success means that the main window no longer
    // finds a form under the tag. The message with the tip's text is evaluated on failure alone,
    // when the form is still open.
    template <class Form>
    void Ok(Form* form, const QString& tag)
    {
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(main->FindInputForm(tag), nullptr)
            << tag.toStdString() << ": " << form->ErrorTip()->Text().toStdString();
    }
};

TEST_F(NewProjectTest, ANewProjectIsSavedAndCalculatedOnceItsInitialDataStoresAShape)
{
    // A project is open before the new one is made, so the disabled items below show the state of
    // a new project and not that of a program just started.
    OpenExample();
    frmMain& w = *main;
    w.Menu(QStringLiteral("mnuFileNew"))->trigger();
    auto* initial = dynamic_cast<frmInpShoki*>(w.FindInputForm(kShokiTag));
    ASSERT_NE(initial, nullptr) << "新規作成 opens the initial data";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(initial));
    const QStringList items{QStringLiteral("mnuFileSave"), QStringLiteral("mnuFileSaveAs"),
                            QStringLiteral("mnuToolCalculate"), QStringLiteral("mnuToolPlot"),
                            QStringLiteral("mnuFilePrintPageSetup")};
    const QStringList buttons{QStringLiteral("Save"), QStringLiteral("Calc"), QStringLiteral("Plot")};
    for (const QString& item : items)
        EXPECT_FALSE(w.Menu(item)->isEnabled()) << item.toStdString() << ": no shape yet";
    // Only a circular shaft goes without bracing; the bracing of a shaft with no size yet opens empty.
    ASSERT_TRUE(w.InputButton(kShihoTag)->isEnabled());
    w.Menu(QStringLiteral("mnuDataShiho"))->trigger();
    common::InputFormBase* bracing = w.FindInputForm(kShihoTag);
    ASSERT_NE(bracing, nullptr) << "支保工データ opens in a new project";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bracing));
    w.UnloadInputForm(bracing);
    QApplication::processEvents();

    Type(C(initial, "nmbTankei"), QStringLiteral("3"));
    Type(C(initial, "nmbChokei"), QStringLiteral("4.57"));
    Type(C(initial, "nmbTateHonsu"), QStringLiteral("4"));
    Type(C(initial, "nmbDepth"), QStringLiteral("10"));
    // cmdUpdate stores the data and leaves the form open, unlike OK. The button turning disabled
    // is the sign that these four entries were accepted.
    QTest::mouseClick(initial->cmdUpdate(), Qt::LeftButton);
    ASSERT_FALSE(initial->cmdUpdate()->isEnabled()) << initial->ErrorTip()->Text().toStdString();
    for (const QString& item : items)
        EXPECT_TRUE(w.Menu(item)->isEnabled()) << item.toStdString();
    for (const QString& key : buttons)
        EXPECT_TRUE(w.MainButton(key)->isEnabled()) << key.toStdString();
    EXPECT_TRUE(w.InputButton(kShihoTag)->isEnabled());

    const QString saved = dir.filePath(QStringLiteral("new.hvd"));
    dialogAnswers << saved;
    initial->setFocus();
    // The key goes to the input form and not to the main window, so the shortcut has to work while
    // a form has the focus. The file name must be queued before it.
    QTest::keyClick(initial, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(saved)) << "Ctrl+S saves a new project under a name";
    EXPECT_EQ(project->CurrentFilePath.toStdString(), saved.toStdString());

    // A new project has no plate zones yet: 計算開始 shows them with the check's message.
    w.Menu(QStringLiteral("mnuToolCalculate"))->trigger();
    auto* plates = dynamic_cast<frmInpPlate*>(w.FindInputForm(kPlateTag));
    ASSERT_NE(plates, nullptr) << "計算開始 checks the input";
    EXPECT_EQ(plates->ErrorTip()->Text(), QStringLiteral("プレートデータが入力されていません。"));
}

TEST_F(NewProjectTest, TheOvalExampleTypedIntoTheFormsCalculatesAsTheExample)
{
    OpenExample();
    frmMain& w = *main;
    ASSERT_TRUE(w.FileNew());
    // File New brings up the initial data by itself, as the test above shows; closing it lets the
    // form be opened from its menu below.
    w.CloseAllInputWindow(false);

    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    ASSERT_NE(initial, nullptr);
    Type(C<QLineEdit>(initial, "txtTitle"), QStringLiteral("○○地区下水道工事 発進立坑"));
    Click(initial, "optHalvType0");
    Type(C(initial, "nmbTankei"), QStringLiteral("3"));
    Type(C(initial, "nmbChokei"), QStringLiteral("4.57"));
    Type(C(initial, "nmbHaridashi"), QStringLiteral("0.5"));
    Type(C(initial, "nmbTateHonsu"), QStringLiteral("4"));
    Click(initial, "optTbIChi0");
    Type(C(initial, "nmbDepth"), QStringLiteral("10"));
    Type(C(initial, "nmbKisoCon"), QStringLiteral("0.3"));
    Type(C(initial, "nmbKisoIshi"), QStringLiteral("0.2"));
    Click(initial, "optKisoIshi0");
    Type(C(initial, "nmbTopSpace"), QStringLiteral("0.5"));
    Type(C(initial, "nmbGLHeight"), QStringLiteral("25"));
    Ok(initial, kShokiTag);

    auto* loads = OpenByMenu<frmInpKaju>("mnuDataKaju", kKajuTag);
    ASSERT_NE(loads, nullptr) << "the Data menu follows the stored shape";
    Type(C(loads, "nmbGamma"), QStringLiteral("18"));
    Type(C(loads, "nmbDoatuK"), QStringLiteral("0.5"));
    Type(C(loads, "nmbJosai"), QStringLiteral("10"));
    Type(C(loads, "nmbOndo"), QStringLiteral("120"));
    if (!C<QCheckBox>(loads, "chkSuiiFlag")->isChecked())
        Click(loads, "chkSuiiFlag");
    Type(C(loads, "nmbSuiiH"), QStringLiteral("3"));
    Type(C(loads, "nmbSuiGm"), QStringLiteral("10"));
    if (C<QCheckBox>(loads, "chkConSiji")->isChecked())
        Click(loads, "chkConSiji");
    Ok(loads, kKajuTag);

    auto* plates = OpenByMenu<frmInpPlate>("mnuDataPlateKind", kPlateTag);
    ASSERT_NE(plates, nullptr);
    // Columns 1 to 5 of the three zones, the depth of the zone's bottom first. Column 2 is left
    // empty because the form works it out: zone 3 runs from 6 to 9.5, hence the 3.500 expected
    // below.
    const QStringList zones[] = {
        {QStringLiteral("3"), QString(), QStringLiteral("2.7"), QStringLiteral("H-125"), QStringLiteral("1.5")},
        {QStringLiteral("6"), QString(), QStringLiteral("3.2"), QStringLiteral("H-125"), QStringLiteral("1")},
        {QStringLiteral("9.5"), QString(), QStringLiteral("4.0"), QStringLiteral("H-125"), QStringLiteral("1")}};
    platform::FlexGrid* kinds = plates->vfaPlateKind();
    kinds->setFocus();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            if (!zones[r - 1][c - 1].isEmpty()) {
                // SetTextMatrix writes past the cell editor, so the check that follows an edit is
                // called by hand, here for one cell. The ring grids below pass a whole block
                // instead, from row 1, column 1 to the last row, column 3.
                kinds->SetTextMatrix(r, c, zones[r - 1][c - 1]);
                plates->CheckAfterCellEdit(r, c, -1, -1);
            }
    plates->GridAfterAction();
    EXPECT_EQ(kinds->TextMatrix(3, 2), QStringLiteral("3.500"));
    w.Menu(QStringLiteral("mnuDataPlateSection"))->trigger();
    // Straight and curved spans in turn, two numbers to a plate. Ring A has 10 plates and ring B
    // 12, and both add up to 20 straight and 60 curved spans; the form refuses a ring that does
    // not add up.
    const std::vector<std::vector<int>> rings = {
        {5, 0, 5, 0, 0, 10, 0, 10, 0, 10, 5, 0, 5, 0, 0, 10, 0, 10, 0, 10},
        {5, 0, 5, 0, 0, 5, 0, 10, 0, 10, 0, 5, 5, 0, 5, 0, 0, 5, 0, 10, 0, 10, 0, 5}};
    for (int ring = 0; ring < 2; ++ring) {
        platform::FlexGrid* g = plates->vfaPlateSection(ring);
        g->setFocus();
        QApplication::processEvents();
        const std::vector<int>& spans = rings[static_cast<std::size_t>(ring)];
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 2; c <= 3; ++c) {
                // Row 3, column 3 gives i = 2 * 2 + 1 = 5, the 10 of ring A's third plate. A zero
                // and the rows past the end of the list become blank text, which clears what the
                // grid held there.
                const std::size_t i = static_cast<std::size_t>(2 * (r - 1) + (c - 2));
                g->SetTextMatrix(r, c, i < spans.size() && spans[i] != 0 ? QString::number(spans[i]) : QString());
            }
        plates->CheckAfterCellEdit(1, 1, g->Rows() - 1, 3);
        plates->GridAfterAction();
    }
    Ok(plates, kPlateTag);

    auto* bracing = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    ASSERT_NE(bracing, nullptr);
    Click(bracing, "optBuzaiKind1");
    Choose(bracing, "cboTateBuzai", QStringLiteral("H-300"));
    const char* depths[] = {"2", "5.5", "9.35"};
    platform::FlexGrid* levels = bracing->vfaShiho();
    levels->setFocus();
    for (int r = 1; r <= 3; ++r) {
        levels->SetTextMatrix(r, 1, QString::fromLatin1(depths[r - 1]));
        levels->SetTextMatrix(r, 3, QStringLiteral("H-300"));
        levels->SetTextMatrix(r, 4, QStringLiteral("H-300"));
        bracing->CheckAfterCellEdit(r, 1, r, 4);
    }
    bracing->GridAfterAction();
    Ok(bracing, kShihoTag);

    auto* deck = OpenByMenu<frmInpFukko>("mnuDataFukko", kFukkoTag);
    ASSERT_NE(deck, nullptr);
    if (!C<QCheckBox>(deck, "chkFukkoUmu")->isChecked())
        Click(deck, "chkFukkoUmu");
    Type(C(deck, "nmbFukkoSizeH"), QStringLiteral("6"));
    Type(C(deck, "nmbFukkoSizeV"), QStringLiteral("6"));
    Choose(deck, "cboShugete", QStringLiteral("H-588･300･12･20"));
    Choose(deck, "cboUkegeta", QStringLiteral("H-300･300･10･15"));
    Click(deck, "optShugeteHokou0");
    Click(deck, "optKiso1");
    Type(C(deck, "nmbFkKisoW"), QStringLiteral("0.6"));
    Type(C(deck, "nmbFkKisoCon"), QStringLiteral("0.2"));
    Type(C(deck, "nmbFkKisoIshi"), QStringLiteral("0.1"));
    Click(deck, "optFkKIsoIshi0");
    if (!C<QCheckBox>(deck, "chkAdjustCenter")->isChecked())
        Click(deck, "chkAdjustCenter");
    for (int r = 1; r <= 3; ++r)
        deck->vfaKetaSpan()->SetTextMatrix(r, 1, QStringLiteral("2"));
    deck->GridAfterAction();
    // The plates are arranged and drawn before PlateRect is asked for a position; the waits let
    // the event loop run in between.
    Click(deck, "cmdArrangeInit");
    QTest::qWait(150);
    deck->DrawFukkou();
    QTest::qWait(150);
    // The last plate of the middle bay is not installed: picked on the plan, switched off in the pop-up.
    const QRectF plate = deck->PlateRect(2, 6);
    ASSERT_FALSE(plate.isNull());
    // Set before the click, because a pop-up can hold the click in its own event loop and the
    // lines after it would then have to wait. With no pop-up open the timer does nothing, which is
    // left to the layout check below to notice.
    QTimer::singleShot(50, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->findChild<QAction*>(QStringLiteral("mnuPopupFukkoOff"))->trigger();
            menu->close();
        }
    });
    platform::SketchCanvas* plan = deck->drwFukko();
    // Turns the plate's centre from drawing units into a mouse position. With 15 twips to the
    // pixel, for example, a sum of 3000 is pixel 200.
    QTest::mouseClick(plan, Qt::LeftButton, {}, ((plate.center() + plan->Origin()) / plan->TwipsPerPixel()).toPoint());
    QTest::qWait(100);
    EXPECT_EQ(deck->FukkoLayout()[2][6], 102);
    Ok(deck, kFukkoTag);

    const QString saved = dir.filePath(QStringLiteral("typed.hvd"));
    dialogAnswers << saved;
    ASSERT_TRUE(w.FileSaveAs());
    ASSERT_TRUE(QFile::exists(saved));
    // The two project files are not compared themselves. The same batch program calculates both
    // and the resulting lines must agree, so a wrong entry shows here when it changes the result.
    const QString example = suite_testing::ExampleCopy(QStringLiteral("oval.hvd"));
    suite_testing::ExpectSameLines(suite_testing::BatchCalc(QStringLiteral("halvren-batch"), saved),
                                   suite_testing::BatchCalc(QStringLiteral("halvren-batch"), example));
}

}  // namespace
}  // namespace halvren::testing
