/*
 * Works the initial-data window through its own controls and compares what it shows with the
 * stored record in project->records.data and the values derived from it in project->values. A test
 * loads an example, opens the window, types or presses, and then leaves by OK, Cancel, an unload
 * code or the start of a drawing, each with its own effect on the record and on the area flag.
 * OpenExample must run before Shoki(), because it creates the main window whose menu is used. Once
 * the window has closed, its pointer is fetched anew. Some tests load the example for each case,
 * others let the changes of their cases pile up.
 */
#include "forms_fixture.h"

#include "pelmarin/forms/frm_inp_shoki.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/up_down.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace pelmarin::testing {
namespace {

using Kind = platform::SketchPrimitive::Kind;

class InitialDataTest : public FormsFixture {
protected:
    frmInpShoki* Shoki() { return OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag); }
    static void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    bool IsOpen(const QString& tag) const
    {
        // Queued events run first, so that a window whose closing is still waiting in the queue is
        // not counted as open.
        QApplication::processEvents();
        return main->FindInputForm(tag) != nullptr;
    }
    // The length the plan sketch gives the upper wale, in twips.
    static double UpperWaleLength(const frmInpShoki* form)
    {
        // Relies on the drawing order: the first rectangle of the sketch is taken for the upper
        // wale, and its length runs from the first point to the second. A blank sketch gives 0.
        for (const platform::SketchPrimitive& p : form->drwHeimen()->Primitives())
            if (p.kind == Kind::Rect)
                return p.points[1].x() - p.points[0].x();
        return 0;
    }
};

TEST_F(InitialDataTest, OpensFromTheDataMenuWithTheRecord)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("初期データの入力"));
    EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("txtTitle"))->text(), QStringLiteral("○○下水道築造工事 発進立坑"));
    EXPECT_EQ(Child(form, QStringLiteral("nmbKussakuHaba"))->Number(), QStringLiteral("6.000"));
    EXPECT_EQ(Child(form, QStringLiteral("nmbKussakuCho"))->Number(), QStringLiteral("10.060"));
    EXPECT_EQ(Child(form, QStringLiteral("nmbTopSpace"))->Number(), QStringLiteral("0.300"));
    EXPECT_TRUE(Child(form, QStringLiteral("nmbGLHeight"))->IsEmpty()) << "-999: no GL height";
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblKussakuCho"))->text(), QStringLiteral("掘削長"));
    // The spinner counts in tenths of a metre: 6.000 m gives 60.
    EXPECT_EQ(Child<platform::UpDown>(form, QStringLiteral("updKussakuHaba"))->Value(), 60);
    // Filling the boxes at opening must not count as an edit, so the update button stays disabled
    // and the area flag down.
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_FALSE(project->flags[kAreaInitialData]);
}

// A stored title longer than the box takes is shown whole and refused at the box, never cut short.
// After 新規作成 and after opening a file the initial data show with the title box's hint at once.
TEST_F(InitialDataTest, OpensWithTheHintOfTheTitleAfterNewAndOpen)
{
    OpenExample();
    // Looks the window up again at each poll, since both commands bring up the window themselves,
    // and waits until it also holds the keyboard. The status text is read after that.
    const auto shown = [this] {
        common::InputFormBase* form = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            form = main->FindInputForm(kShokiTag);
            return form && form->isVisible() && form->isAncestorOf(QApplication::focusWidget());
        }));
        QApplication::processEvents();
        return main->StatusText();
    };
    const QString hint = QStringLiteral("件名を60文字以内で入力して下さい。");
    // Another text is put into the status line before each command, so that a hint left from the
    // step before cannot pass for a new one.
    main->SetStatusText(QStringLiteral("他の表示"));
    main->Menu(QStringLiteral("mnuFileNew"))->trigger();
    EXPECT_EQ(shown(), hint) << "新規作成";
    main->SetStatusText(QStringLiteral("他の表示"));
    ASSERT_TRUE(main->OpenDataFile(Example("closed_sheet_pile"), false));
    EXPECT_EQ(shown(), hint) << "開く";
}

TEST_F(InitialDataTest, AStoredTitleBeyondFiftyCharactersIsShownWholeAndRefused)
{
    const QString title = QString(60, u'題');
    // hex(zeroblob(60)) gives 120 zeros, that is 60 pairs "00", and each pair is replaced by one
    // character: a title of 60.
    OpenExample("closed_sheet_pile", "UPDATE 初期データ SET TITL = replace(hex(zeroblob(60)), '00', '題');");
    frmInpShoki* form = Shoki();
    auto* box = Child<QLineEdit>(form, QStringLiteral("txtTitle"));
    EXPECT_EQ(box->text(), title);
    Press(form->cmdOK());
    EXPECT_TRUE(IsOpen(kShokiTag));
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_TRUE(form->ErrorTip()->Text().contains(QStringLiteral("工事件名は50文字以内で入力して下さい。")))
        << form->ErrorTip()->Text().toStdString();
    // The refused OK leaves the stored title as it was. Cut to 50 characters, the longest the
    // check lets through, it is stored and the window closes.
    EXPECT_EQ(project->records.data.TITL, title);
    box->setText(title.left(50));
    Press(form->cmdOK());
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_EQ(project->records.data.TITL, title.left(50));
}

TEST_F(InitialDataTest, ContinuousTypeGetsADrawnLength)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    platform::NumberBox* length = Child(form, QStringLiteral("nmbKussakuCho"));
    // The length is emptied first, because the continuous type fills in 15.000 for an empty box
    // and leaves a given length alone.
    Type(length, QString());
    Press(Child<QRadioButton>(form, QStringLiteral("optKasetsuType(1)")));
    EXPECT_EQ(length->Number(), QStringLiteral("15.000"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblKussakuCho"))->text(), QStringLiteral("作図掘削長"));
    // A length that is given stays.
    Press(Child<QRadioButton>(form, QStringLiteral("optKasetsuType(0)")));
    Type(length, QStringLiteral("9"));
    Press(Child<QRadioButton>(form, QStringLiteral("optKasetsuType(1)")));
    EXPECT_EQ(length->Value(), 9);
}

TEST_F(InitialDataTest, TopClearanceZeroIsStoredAndReopensEmpty)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    Type(Child(form, QStringLiteral("nmbTopSpace")), QStringLiteral("0"));
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kShokiTag));
    // The reopened box shows nothing for 0, so the zero has to be checked in the record and in the
    // derived value.
    EXPECT_EQ(project->records.data.TpSpc, 0);
    EXPECT_EQ(project->values.ShaftTopSpace, 0);
    form = Shoki();
    EXPECT_TRUE(Child(form, QStringLiteral("nmbTopSpace"))->IsEmpty());
}

TEST_F(InitialDataTest, PlanSketchFallbacksAndFill)
{
    // W and L are the sizes the sketch is expected to draw with, which differ from the typed ones
    // where a box is empty. The fill is the share of the canvas the shaft may take up.
    struct Case {
        const char* width;
        const char* length;
        bool continuous;
        double W;
        double L;
        double fill;
        bool blank;
    };
    const Case cases[] = {
        {"", "", false, 3, 6, 0.8, false},      // neither: 3 × 6
        {"", "8", false, 4, 8, 0.8, false},     // W = L / 2
        {"5", "", false, 5, 10, 0.8, false},    // L = 2W
        {"6", "10", true, 6, 10, 0.95, false},  // a continuous trench fills more
        {"6", "41", false, 6, 41, 0.8, true},   // beyond 40 m nothing is drawn
        {"40.5", "10", false, 40.5, 10, 0.8, true},
    };
    OpenExample();
    frmInpShoki* form = Shoki();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " × " + c.length);
        // The option comes before the sizes: the case "5", "" leaves the length empty, so the
        // press for the continuous case that follows fills in 15.000, and the typed 10 has to
        // replace it.
        Press(Child<QRadioButton>(
            form, c.continuous ? QStringLiteral("optKasetsuType(1)") : QStringLiteral("optKasetsuType(0)")));
        Type(Child(form, QStringLiteral("nmbKussakuHaba")), QString::fromLatin1(c.width));
        Type(Child(form, QStringLiteral("nmbKussakuCho")), QString::fromLatin1(c.length));
        // Draws at once, since typing alone would wait for the redraw interval.
        form->DrawSketchesNow();
        const platform::SketchCanvas* plan = form->drwHeimen();
        if (c.blank) {
            EXPECT_TRUE(plan->Primitives().isEmpty());
            continue;
        }
        // The width is fitted to the canvas height and the length to the canvas width, and the
        // smaller scale wins. On a canvas of 3000 × 3000 twips, 3 × 6 m at 0.8 gives min(800, 400)
        // = 400 twips per metre, so a wale of 2400.
        const double s = std::min(plan->HeightTwips() * c.fill / c.W, plan->WidthTwips() * c.fill / c.L);
        EXPECT_NEAR(UpperWaleLength(form), c.L * s, 1e-6);
    }
}

TEST_F(InitialDataTest, TypingRedrawsAtMostEveryHalfSecondAndDrawsTheLastChange)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    // Sets the moment of the last redraw; without it the first keystroke could be drawn at once.
    form->DrawSketchesNow();
    const double before = UpperWaleLength(form);
    // Every keystroke changes the box; all fall inside the half second after the last redraw.
    Type(Child(form, QStringLiteral("nmbKussakuCho")), QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(UpperWaleLength(form), before) << "not redrawn inside the interval";
    // 700 ms lies well past the half second, which leaves room for a late timer.
    QTest::qWait(700);
    const platform::SketchCanvas* plan = form->drwHeimen();
    const double s = std::min(plan->HeightTwips() * 0.8 / 6, plan->WidthTwips() * 0.8 / 12.5);
    EXPECT_NEAR(UpperWaleLength(form), 12.5 * s, 1e-6) << "the last change is drawn when the interval ends";
}

TEST_F(InitialDataTest, ChangesOfShapeWallOrSizeVoidTheSheetPileFit)
{
    struct Case {
        const char* control;
        const char* text;  // typed; null: the option is pressed
        bool fitKept;
    };
    // The cases share one project, and each OK adds its change to the record. The checks after the
    // loop therefore expect the results of all six together.
    const Case cases[] = {
        {"optKasetsuType(1)", nullptr, false}, {"optYaitaType(1)", nullptr, false}, {"nmbKussakuHaba", "7", false},
        {"nmbKussakuCho", "11", false},        {"txtTitle", "other", true},         {"nmbDepth", "9", true},
    };
    OpenExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Raised anew for each case, because a case that voids the fit leaves the flag down for
        // the next one.
        project->records.data.ChkF = true;
        frmInpShoki* form = Shoki();
        // The title and the number boxes are both looked up as QLineEdit, so one call types into
        // either kind.
        if (c.text)
            Type(Child<QLineEdit>(form, QString::fromLatin1(c.control)), QString::fromLatin1(c.text));
        else
            Press(Child<QRadioButton>(form, QString::fromLatin1(c.control)));
        Press(form->cmdOK());
        ASSERT_FALSE(IsOpen(kShokiTag));
        EXPECT_EQ(project->records.data.ChkF, c.fitKept);
    }
    EXPECT_EQ(project->values.ShapeType, kShapeContinuous);
    EXPECT_EQ(project->values.WallType, kWallSoldierPile);
    EXPECT_EQ(project->values.ShaftWidth, 7);
    EXPECT_EQ(project->values.ShaftLength, 11);
    EXPECT_EQ(project->values.ProjectTitle, QStringLiteral("other"));
    EXPECT_EQ(project->values.ShaftDepth, 9);
}

TEST_F(InitialDataTest, FormPattern)
{
    OpenExample();
    // A copy, not a reference: the steps below change the record and compare it with this state.
    const ShaftDrawingData stored = project->records.data;

    // 999 with an invalid pending edit refuses to close and shows the range at the box.
    frmInpShoki* form = Shoki();
    // The depth may go up to 30, so 31 fails the range check. A true result from Form_QueryUnload
    // means that the window refuses to close.
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("31"));
    EXPECT_TRUE(form->Form_QueryUnload(common::kUnloadCommit));
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Target(), Child(form, QStringLiteral("nmbDepth")));
    EXPECT_FALSE(main->CanCloseAllInputForms());
    EXPECT_TRUE(IsOpen(kShokiTag));
    EXPECT_EQ(project->records.data.Dpth, stored.Dpth);

    // OK with Shift and Ctrl held stores what fails the check.
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Press(form->cmdOK());
    // The held keys are released right after the press, or the later clicks would skip the check
    // as well.
    heldKeys = Qt::NoModifier;
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_EQ(project->records.data.Dpth, 31);

    // 888 applies a valid edit and the form stays.
    form = Shoki();
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("9"));
    // False means that nothing stands in the way. The edit is now stored, so the update button
    // goes back to disabled.
    EXPECT_FALSE(form->Form_QueryUnload(common::kUnloadApply));
    EXPECT_EQ(project->records.data.Dpth, 9);
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_TRUE(IsOpen(kShokiTag));
    Press(form->cmdCancel());

    // キャンセル clears the area flag only when it was clear at opening.
    for (bool raisedBefore : {false, true}) {
        SCOPED_TRACE(raisedBefore);
        // The flag is set before the window opens, since its state at that moment is what Cancel
        // goes back to: clear, raised by typing, clear again; or raised throughout.
        project->flags[kAreaInitialData] = raisedBefore;
        form = Shoki();
        Type(Child(form, QStringLiteral("nmbTopSpace")), QStringLiteral("0.5"));
        EXPECT_TRUE(project->flags[kAreaInitialData]);
        Press(form->cmdCancel());
        EXPECT_FALSE(IsOpen(kShokiTag));
        EXPECT_EQ(project->flags[kAreaInitialData], raisedBefore);
        EXPECT_EQ(project->records.data.TpSpc, stored.TpSpc);
    }
}

TEST_F(InitialDataTest, StartingTheDrawingAppliesTheOpenFormFirst)
{
    struct Case {
        const char* depth;
        int answer;         // to "データは変更されています。 ||データを更新しますか？"
        bool prepared;      // the drawing may start
        double storedDpth;  // 0: the example's depth stays
        bool tip;
    };
    const Case cases[] = {
        {"9", common::kMsgYes, true, 9, false},
        {"31", common::kMsgYes, false, 0, true},  // outside the range: shown at the box, the drawing waits
        {"9", common::kMsgNo, true, 0, false},    // the stored values are drawn
        {"9", common::kMsgCancel, false, 0, false},
    };
    // Each case loads the example afresh, as the first one stores a depth of 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth + std::to_string(c.answer));
        OpenExample();
        const double exampleDepth = project->records.data.Dpth;
        frmInpShoki* form = Shoki();
        Type(Child(form, QStringLiteral("nmbDepth")), QString::fromLatin1(c.depth));
        prompts.clear();
        answers = {c.answer};
        EXPECT_EQ(main->PrepareDrawing(), c.prepared);
        EXPECT_EQ(prompts.value(0), QStringLiteral("データは変更されています。 ||データを更新しますか？"));
        EXPECT_EQ(project->records.data.Dpth, c.storedDpth ? c.storedDpth : exampleDepth);
        EXPECT_TRUE(IsOpen(kShokiTag)) << "the form stays open";
        // With Yes and a valid depth the edit is stored and the button goes off. In the other
        // three cases, No included, the edit stays pending in the box and can still be applied.
        EXPECT_EQ(form->cmdUpdate()->isEnabled(), c.storedDpth == 0);
        EXPECT_EQ(form->ErrorTip()->isVisible(), c.tip);
        EXPECT_EQ(main->ErrorShown(), c.tip);
    }
}

TEST_F(InitialDataTest, SpinnersFollowTheirBoxes)
{
    struct Case {
        const char* box;
        const char* spinner;
        const char* text;
        int expected;
    };
    // The spinners hold whole numbers, and the rest is cut off, not rounded: 7.25 m × 10 = 72.5
    // gives 72. For the base layer 23.7 / 5 = 4.74 becomes 4, so 20. 99 m would give 990 and stops
    // at 300.
    const Case cases[] = {
        {"nmbKisoCon", "updKisoCon", "0.237", 20},  // floor(23.7 / 5) × 5: base layers step 0.05 m
        {"nmbKussakuHaba", "updKussakuHaba", "7.25", 72},
        {"nmbDepth", "updDepth", "99", 300},  // clamped to the spinner's maximum (30 m × 10)
    };
    OpenExample();
    frmInpShoki* form = Shoki();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* spinner = Child<platform::UpDown>(form, QString::fromLatin1(c.spinner));
        Type(Child(form, QString::fromLatin1(c.box)), QString::fromLatin1(c.text));
        EXPECT_EQ(spinner->Value(), c.expected);
    }
}

}  // namespace
}  // namespace pelmarin::testing
