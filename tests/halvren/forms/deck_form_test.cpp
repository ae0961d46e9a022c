/*
 * Drives the deck form as a user would, through menu, mouse and keyboard, and checks its fields,
 * grid, plan, error tips and stored project values. A test first opens the example project and
 * then the form, whose pointer the fixture's helpers use to find controls, read the error tip and
 * turn plan positions into mouse clicks. Bays and plates count from 1, and a layout entry is the
 * plate's kind, with 100 added while the plate is switched off, so 102 is kind 2 switched off and
 * 0 is no plate. Lengths in the grid are in metres, those in the plate table in millimetres.
 */
#include "input_forms_fixture.h"

#include "common/ui/grid_cell_editor.h"
#include "halvren/forms/frm_inp_fukko.h"
#include "platform/db/database.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "support/deck_plan_labels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <tuple>

namespace halvren::testing {
namespace {

class DeckFormTest : public InputFormsFixture {
protected:
    // Loads the example project anew and opens the form from the main menu, leaving it in the
    // shared pointer as well as returning it. The null check is an EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    frmInpFukko& Open()
    {
        OpenExample();
        form = OpenByMenu<frmInpFukko>("mnuDataFukko", kFukkoTag);
        EXPECT_NE(form, nullptr);
        QApplication::processEvents();
        return *form;
    }
    // A hidden tip reads as an empty string, so text left in it from an earlier error does not
    // count as a current one.
    QString Tip() const { return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(); }
    // Finds a child of the open form by object name. Number boxes are the default type, so other
    // widgets have to name theirs.
    template <class W = platform::NumberBox>
    W* C(const char* name) const
    {
        return Child<W>(form, QString::fromLatin1(name));
    }
    // Maps a plan position to a widget pixel: the canvas origin is added first, while both are in
    // twips, and the sum is then scaled and rounded. With an origin of (0, 0) and 15 twips to the
    // pixel, (300, 150) becomes (20, 10).
    QPoint PixelOf(QPointF twips) const
    {
        platform::SketchCanvas* c = form->drwFukko();
        return ((twips + c->Origin()) / c->TwipsPerPixel()).toPoint();
    }
    // Clicks the plan at a point; a pop-up that opens is answered by the action named, or closed.
    bool ClickPlan(QPointF twips, const QString& action = QString())
    {
        bool opened = false;
        // The answer is scheduled before the click because a pop-up menu can run its own event
        // loop, and mouseClick would then not return until something closes the menu.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            // With a null name, findChild returns the first action whatever it is called, so the
            // test for an empty name keeps a plain "close the menu" call from triggering it.
            if (QAction* a = menu->findChild<QAction*>(action); a && !action.isEmpty())
                a->trigger();
            menu->close();
        });
        QTest::mouseClick(form->drwFukko(), Qt::LeftButton, {}, PixelOf(twips));
        // Outlasts the 50 ms timer. Its lambda refers to locals of this function, so it must have
        // run before the return, also when the click opened no menu.
        QTest::qWait(100);
        return opened;
    }

    // Null until a test opens the form. It is not cleared when the form closes, so after a close
    // it must be set again before any helper is used.
    frmInpFukko* form = nullptr;
};

TEST_F(DeckFormTest, OpensWithTheStoredDeck)
{
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("覆工データ"));
    EXPECT_EQ(form->vfaKetaSpan()->TextMatrix(3, 1), QStringLiteral("2.000"));
    // Kind 2, switched off: the stored mark must survive loading, not just the kind.
    EXPECT_EQ(form->FukkoLayout()[2][6], 102);
    // Bay 3 holds six plates, so the seventh position gives a null rectangle.
    EXPECT_FALSE(form->PlateRect(3, 6).isNull());
    EXPECT_TRUE(form->PlateRect(3, 7).isNull());
    // Filling the controls from the project must not count as an edit.
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    QMenu* popup = main->PopupMenu(QStringLiteral("mnuPopupFukko"));
    ASSERT_NE(popup, nullptr);
    // Action names count from 0 while kinds count from 1, so index 1 is kind 2.
    EXPECT_EQ(popup->findChild<QAction*>(QStringLiteral("mnuPopupFukkoType(1)"))->text(),
              QStringLiteral("2000*1000*200"));
}

// The plate labels are sized on the whole plate: another main girder, however wide, leaves their size.
TEST_F(DeckFormTest, PlateLabelsAreSizedOnTheWholePlate)
{
    Open();
    // Redraws the plan at once and measures the labels just drawn, so each call reflects the
    // girder chosen at that moment.
    const auto heights = [this] {
        QTest::qWait(120);  // past the plan's redraw throttle
        form->DrawFukkou();
        return suite_testing::PlateLabelHeights(*form->drwFukko());
    };
    const QList<double> shown = heights();
    // Without any labels the comparisons below would match empty lists and prove nothing; a list
    // with a single girder would do the same.
    ASSERT_FALSE(shown.isEmpty());
    auto* girders = C<QComboBox>("cboShugete");
    ASSERT_GT(girders->count(), 1);
    for (int i = 0; i < girders->count(); ++i) {
        girders->setCurrentIndex(i);
        EXPECT_EQ(heights(), shown) << girders->itemText(i).toStdString();
    }
}

// A deck-plate table of eight kinds: the pop-up offers all eight, and the eighth can be chosen.
TEST_F(DeckFormTest, EveryKindOfTheTableIsOffered)
{
    // Loads only the project: the extra rows have to be in its table before the form is opened.
    // The block below also ends the database object's life before that.
    OpenExample();
    {
        platform::Database table = platform::Database::Open(project->Tables().ReadPath());
        // The table already holds kinds 1 and 2, so these six continue the numbering up to 8.
        for (const auto& [id, length, breadth] :
             {std::tuple{3, 1000, 1000}, std::tuple{4, 1500, 1000}, std::tuple{5, 2500, 1000},
              std::tuple{6, 3500, 1000}, std::tuple{7, 4000, 1000}, std::tuple{8, 4000, 2000}})
            table.Execute(
                QStringLiteral("INSERT INTO \"覆工板\" (FkID, Length, Breadth, Thickness) VALUES (?, ?, ?, 200)"),
                {id, length, breadth});
    }
    form = OpenByMenu<frmInpFukko>("mnuDataFukko", kFukkoTag);
    ASSERT_NE(form, nullptr);
    QApplication::processEvents();
    QMenu* popup = main->PopupMenu(QStringLiteral("mnuPopupFukko"));
    QStringList offered;
    // The same menu also carries the on and off actions, so the items are picked by name, and
    // hidden kind items are left out.
    for (QAction* item : popup->actions())
        if (item->objectName().startsWith(QLatin1String("mnuPopupFukkoType(")) && item->isVisible())
            offered << item->text();
    EXPECT_EQ(offered.size(), 8) << offered.join(QLatin1Char(' ')).toStdString();
    // value() gives an empty string when the list is too short, so a missing item fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(offered.value(7), QStringLiteral("4000*2000*200"));
    // Bay 1 is 2 m wide: kind 8 fits it across its breadth.
    ASSERT_TRUE(ClickPlan(form->PlateRect(1, 1).center(), QStringLiteral("mnuPopupFukkoType(7)")));
    // The remainder drops the switched-off mark: 8 and 108 both give kind 8.
    EXPECT_EQ(form->FukkoLayout()[1][1] % 100, 8);
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
}

// Runs ten cases, five choices of support and foundation with the deck in use and the same five
// without, and compares which controls are enabled. The form stays open throughout, so each case
// starts from the state the last one left.
TEST_F(DeckFormTest, EnablingMatrix)
{
    Open();
    auto* umu = C<QCheckBox>("chkFukkoUmu");
    auto* support = C<QComboBox>("cboUkegeta");
    for (bool used : {true, false})
        for (int beam : {0, 1})
            for (int kind : {0, 1, 2}) {
                if (beam == 0 && kind == 1)
                    continue;  // 桁下 cannot be chosen without a support
                SCOPED_TRACE(QStringLiteral("used %1 support %2 kind %3").arg(used).arg(beam).arg(kind).toStdString());
                // A click toggles the box, so it is clicked only when the previous case left it
                // the other way.
                if (umu->isChecked() != used)
                    QTest::mouseClick(umu, Qt::LeftButton);
                if (!used)
                    QTest::mouseClick(umu, Qt::LeftButton);  // choose with everything enabled, then switch off
                // setCurrentIndex does not emit activated, which Qt keeps for choices made by the
                // user, so the signal is sent by hand.
                support->setCurrentIndex(beam);
                emit support->activated(beam);
                auto* option = C<QRadioButton>(QStringLiteral("optKiso%1").arg(kind).toLatin1().constData());
                // click() does nothing on a disabled button, and setChecked does not emit clicked.
                // Using both sets the choice and also sends the signal of a real click.
                option->setChecked(true);
                option->click();
                if (!used)
                    QTest::mouseClick(umu, Qt::LeftButton);
                EXPECT_EQ(umu->isChecked(), used);
                EXPECT_EQ(C<QRadioButton>("optKiso1")->isEnabled(), used && beam != 0);
                // The width needs foundation kind 1, while the two controls checked next are
                // enabled for kinds 1 and 2. The expectation reads the buttons themselves, so it
                // follows the choice the form really holds.
                EXPECT_EQ(C("nmbFkKisoW")->isEnabled(), used && C<QRadioButton>("optKiso1")->isChecked());
                EXPECT_EQ(C("nmbFkKisoCon")->isEnabled(), used && !C<QRadioButton>("optKiso0")->isChecked());
                EXPECT_EQ(C<QRadioButton>("optFkKIsoIshi1")->isEnabled(),
                          used && !C<QRadioButton>("optKiso0")->isChecked());
                EXPECT_EQ(form->vfaKetaSpan()->isEnabled(), used);
                EXPECT_EQ(C<QComboBox>("cboShugete")->isEnabled(), used);
            }
}

// A digit typed on a closed cell opens the list with the first matching interval chosen, and Enter
// stores it and moves one row down.
TEST_F(DeckFormTest, ATypedDigitChoosesTheIntervalItBegins)
{
    Open();
    platform::FlexGrid* g = form->vfaKetaSpan();
    g->setFocus();
    g->Select(4, 1, 4, 1);
    QTest::keyClicks(g, QStringLiteral("3"));
    ASSERT_TRUE(form->CellEditor()->Editing());
    QComboBox* list = form->CellEditor()->ListEditor();
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    EXPECT_EQ(list->currentText(), QStringLiteral("3.000")) << items.join(QLatin1Char(' ')).toStdString();
    // The key goes to the list, not the grid, because the open editor is what takes the input.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(4, 1), QStringLiteral("3.000"));
    EXPECT_EQ(g->Row(), 5);
    // Enter in the last row goes back to row 1 and hands the focus to 覆工板を使用する.
    g->setFocus();
    g->Select(10, 1, 10, 1);
    QTest::keyClicks(g, QStringLiteral("1"));
    QTest::keyClick(form->CellEditor()->ListEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(10, 1), QStringLiteral("1.000"));
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(QApplication::focusWidget(), C<QCheckBox>("chkFukkoUmu"));
}

TEST_F(DeckFormTest, MemberListsShowEveryNameWholeInEveryFontSize)
{
    // Fonts a little larger than ours, as other screens give, leave the form's default width too narrow
    // for the names: the lists keep them whole.
    const QFont normal = QApplication::font();
    // The application font is shared by the whole test process. Restoring it in a destructor also
    // covers an early return from a failed ASSERT.
    const struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{normal};
    for (int points = normal.pointSize(); points <= 2 * normal.pointSize(); ++points) {
        QFont font = normal;
        font.setPointSize(points);
        // The font is set before the form opens, so the form is laid out with it. A 9 point
        // default, for instance, is tried at every size from 9 to 18.
        QApplication::setFont(font);
        Open();
        for (const char* name : {"cboShugete", "cboUkegeta"}) {
            auto* list = C<QComboBox>(name);
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The edit field is the part of the box left for text once the style has taken its
            // frame and arrow, so it is this width, not the widget's, that a name must fit.
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                EXPECT_GE(field.width(), list->fontMetrics().horizontalAdvance(list->itemText(i)))
                    << points << "pt " << name << " " << list->itemText(i).toStdString();
        }
    }
}

TEST_F(DeckFormTest, ATypedIntervalNoPlateFitsStaysRedWithItsReason)
{
    Open();
    platform::FlexGrid* g = form->vfaKetaSpan();
    g->setFocus();
    g->Select(4, 1, 4, 1);
    // The first character goes to the grid and opens the editor, and the rest go to the editor.
    // Together they make 0.5, stored as 0.500.
    QTest::keyClicks(g, QStringLiteral("0"));
    ASSERT_TRUE(form->CellEditor()->Editing());
    QTest::keyClicks(form->CellEditor()->ListEditor(), QStringLiteral(".5"));
    QTest::keyClick(form->CellEditor()->ListEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(4, 1), QStringLiteral("0.500"));
    // item() counts from 0 without the header row and column, TextMatrix from 1 past them, so item
    // (3, 0) is cell (4, 1).
    EXPECT_EQ(g->item(3, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(Tip(), QStringLiteral("このスパンに設置できる覆工板は有りません。"));
    EXPECT_EQ(g->Row(), 4) << "the cursor stays on the failed interval";
    // A wrong interval still counts as an edit; it is the check behind the button that refuses it.
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
}

// While centring is on, the offsets are calculated and locked. Offsets typed with it off are
// remembered: switching on shows 0.715 and 1.500 again, and switching off brings back the typed
// 0.500 and 0.400.
TEST_F(DeckFormTest, CentringAndRestore)
{
    Open();
    auto* centre = C<QCheckBox>("chkAdjustCenter");
    ASSERT_TRUE(centre->isChecked());
    EXPECT_EQ(C("nmbFukkoShiftH")->text(), QStringLiteral("0.715"));
    EXPECT_EQ(C("nmbFukkoShiftV")->text(), QStringLiteral("1.500"));
    EXPECT_FALSE(C("nmbFukkoShiftH")->isEnabled());
    QTest::mouseClick(centre, Qt::LeftButton);
    EXPECT_TRUE(C("nmbFukkoShiftH")->isEnabled());
    Type(C("nmbFukkoShiftH"), QStringLiteral("0.5"));
    Type(C("nmbFukkoShiftV"), QStringLiteral("0.4"));
    QTest::mouseClick(centre, Qt::LeftButton);
    EXPECT_EQ(C("nmbFukkoShiftH")->text(), QStringLiteral("0.715"));
    EXPECT_EQ(C("nmbFukkoShiftV")->text(), QStringLiteral("1.500"));
    QTest::mouseClick(centre, Qt::LeftButton);
    EXPECT_EQ(C("nmbFukkoShiftH")->text(), QStringLiteral("0.500"));
    EXPECT_EQ(C("nmbFukkoShiftV")->text(), QStringLiteral("0.400"));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
}

TEST_F(DeckFormTest, PlanClicksSwitchAndChangePlates)
{
    Open();
    ASSERT_EQ(form->FukkoLayout()[2][6], 102);
    EXPECT_TRUE(ClickPlan(form->PlateRect(2, 6).center(), QStringLiteral("mnuPopupFukkoOn")));
    EXPECT_EQ(form->SelectedSpan(), 2);
    EXPECT_EQ(form->SelectedPos(), 6);
    // Switching on takes the 100 off: 102 becomes 2, and the kind is kept. The opposite click
    // below turns 2 into 102.
    EXPECT_EQ(form->FukkoLayout()[2][6], 2);
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    EXPECT_TRUE(ClickPlan(form->PlateRect(1, 2).center(), QStringLiteral("mnuPopupFukkoOff")));
    EXPECT_EQ(form->FukkoLayout()[1][2], 102);
    form->FukkoTypeChange(2);
    EXPECT_EQ(form->FukkoLayout()[1][2], 102) << "a kind change keeps the plate switched off";
    // Outside the deck, and in a bay that no kind fits (girders only), nothing opens.
    const QRectF first = form->PlateRect(1, 1);
    // One plate width to the left and one height above the first plate's corner lies clear of the
    // deck.
    EXPECT_FALSE(ClickPlan(first.topLeft() - QPointF(first.width(), first.height())));
    const QString interval = QStringLiteral("1.5");
    form->vfaKetaSpan()->SetTextMatrix(2, 1, interval);
    // Writing the cell from code bypasses the editor, so the step that follows an edit is called
    // directly.
    form->GridAfterAction();
    QTest::qWait(150);
    form->DrawFukkou();
    QTest::qWait(150);
    EXPECT_EQ(form->vfaKetaSpan()->item(1, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(form->PlateRect(2, 1).isNull());
    // Bay 2 has no plate rectangle to aim at, so the point is taken from bay 1: 0.7 of its 2 m
    // plate is about 1.4 m past the edge, still inside the 1.5 m bay.
    EXPECT_FALSE(ClickPlan(QPointF(first.right() + first.width() * 0.7, first.center().y())));
    // Switched off, the grid shows the bad interval in dark red; switched on again, in red.
    auto* used = C<QCheckBox>("chkFukkoUmu");
    QTest::mouseClick(used, Qt::LeftButton);
    EXPECT_EQ(form->vfaKetaSpan()->item(1, 0)->foreground().color(), QColor(119, 0, 0));
    EXPECT_NE(form->vfaKetaSpan()->item(0, 0)->foreground().color(), QColor(119, 0, 0)) << "good intervals keep theirs";
    QTest::mouseClick(used, Qt::LeftButton);
    EXPECT_EQ(form->vfaKetaSpan()->item(1, 0)->foreground().color(), QColor(255, 0, 0));
}

TEST_F(DeckFormTest, CheckFailuresGoToTheirControl)
{
    // One input error: the edit that causes it in a freshly opened form, the control the error tip
    // must point at, and how its text must begin.
    struct Case {
        const char* what;
        std::function<void(frmInpFukko&)> edit;
        const char* target;
        const char* tip;  // start of the tip text
    };
    // The returned lambda copies the two pointers. They stay valid after this call because the
    // callers pass string literals, which live as long as the program.
    const auto box = [](const char* name, const char* text) {
        return [=](frmInpFukko& f) {
            f.findChild<platform::NumberBox*>(QString::fromLatin1(name))->SetNumber(QString::fromLatin1(text));
        };
    };
    const Case cases[] = {
        {"35", box("nmbFukkoSizeH", ""), "nmbFukkoSizeH", "数値"},
        {"36", box("nmbFukkoSizeV", ""), "nmbFukkoSizeV", "数値"},
        {"38: off the lining",
         [](frmInpFukko& f) {
             // Centring locks and calculates the offsets, so it is switched off before a value of
             // its own is set.
             f.findChild<QCheckBox*>(QStringLiteral("chkAdjustCenter"))->click();
             f.findChild<platform::NumberBox*>(QStringLiteral("nmbFukkoShiftH"))->SetNumber(QStringLiteral("-6"));
         },
         "nmbFukkoShiftH", "覆工がライナープレートにかかりません。"},
        {"39: off the lining",
         [](frmInpFukko& f) {
             f.findChild<QCheckBox*>(QStringLiteral("chkAdjustCenter"))->click();
             f.findChild<platform::NumberBox*>(QStringLiteral("nmbFukkoShiftV"))->SetNumber(QStringLiteral("7"));
         },
         "nmbFukkoShiftV", "覆工がライナープレートにかかりません。"},
        {"40", [](frmInpFukko& f) { f.findChild<QComboBox*>(QStringLiteral("cboShugete"))->setCurrentIndex(-1); },
         "cboShugete", "主桁部材が選択されていません。"},
        {"41", [](frmInpFukko& f) { f.findChild<QComboBox*>(QStringLiteral("cboUkegeta"))->setCurrentIndex(-1); },
         "cboUkegeta", "受桁部材が選択されていません。"},
        {"43: 桁下 without a support",
         [](frmInpFukko& f) { f.findChild<QComboBox*>(QStringLiteral("cboUkegeta"))->setCurrentIndex(0); }, "optKiso1",
         "受桁で［使用しない］が選択されて"},
        {"44", box("nmbFkKisoW", ""), "nmbFkKisoW", "数値"},
        {"45", box("nmbFkKisoCon", "2"), "nmbFkKisoCon", "数値"},
        {"46", box("nmbFkKisoIshi", "2"), "nmbFkKisoIshi", "数値"},
        {"48: an interval no kind fits",
         [](frmInpFukko& f) { f.vfaKetaSpan()->SetTextMatrix(2, 1, QStringLiteral("1.5")); }, "vfaKetaSpan",
         "このスパンに設置できる覆工板は有りません。"},
        {"49: no plate installed",
         [this](frmInpFukko& f) {
             // Covers the three bays of six plates in the example. Entries of 100 or more are
             // already off and are skipped; the others are switched off through the pop-up, until
             // no installed plate is left.
             for (int i = 1; i <= 3; ++i)
                 for (int j = 1; j <= 6; ++j)
                     if (f.FukkoLayout()[i][j] < 100) {
                         EXPECT_TRUE(ClickPlan(f.PlateRect(i, j).center(), QStringLiteral("mnuPopupFukkoOff")));
                     }
         },
         "drwFukko", "設置される覆工板が有りません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        c.edit(*form);
        // The edits above are made from code, so the form is told of a change before its update
        // button is clicked: a disabled button ignores the mouse.
        form->DataChaned();
        QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(Tip().isEmpty()) << main->FindInputForm(kFukkoTag) << " " << form->cmdUpdate()->isEnabled();
        EXPECT_TRUE(Tip().startsWith(QString::fromUtf8(c.tip))) << Tip().toStdString();
        QWidget* target = form->ErrorTip()->Target();
        ASSERT_NE(target, nullptr);
        // For a scrolling widget such as the grid, the tip's target can be the inner viewport,
        // which Qt gives this fixed name. The control's own name is then on its parent.
        const QString name = target->objectName() == QStringLiteral("qt_scrollarea_viewport")
                                 ? target->parentWidget()->objectName()
                                 : target->objectName();
        EXPECT_EQ(name, QString::fromLatin1(c.target));
        if (QString::fromLatin1(c.target) == QStringLiteral("drwFukko")) {
            const QRectF plate = form->PlateRect(1, 1);
            // Two pixels are allowed for rounding between twips and pixels.
            EXPECT_LE((form->ErrorTip()->Area().center() - PixelOf(plate.center())).manhattanLength(), 2)
                << "the tip stands at plate 1 of bay 1";
        }
        // Drops the rejected edits with the window, so the next case starts from the stored data.
        main->CloseAllInputWindow(false);
    }
}

TEST_F(DeckFormTest, StoredZeroOffsetReadsBackAsZeroAndAnIntervalLaysOutItsBay)
{
    Open();
    frmMain& w = *main;
    QTest::mouseClick(C<QCheckBox>("chkAdjustCenter"), Qt::LeftButton);
    // An empty offset is not the same as a typed 0, and the rest of the test follows it through
    // the check, the project, the file and back into the box.
    Type(C("nmbFukkoShiftH"), QString());
    form->vfaKetaSpan()->SetTextMatrix(1, 1, QStringLiteral("1.000"));
    form->vfaKetaSpan()->SetTextMatrix(4, 1, QStringLiteral("1.000"));
    form->GridAfterAction();
    // Kind 2 is 2000 by 1000, so it also fits a 1 m bay by its breadth and the edit leaves it in
    // place. The button below lays the bays out anew, and two 3000 plates then fill the 6 m.
    EXPECT_EQ(form->FukkoLayout()[1][1], 2) << "plates that fit the bay stay";
    QTest::mouseClick(C<QPushButton>("cmdArrangeInit"), Qt::LeftButton);
    EXPECT_EQ(form->FukkoLayout()[1][1], 1) << "a 1 m bay of a 6 m deck takes the 3000 plates";
    EXPECT_EQ(form->FukkoLayout()[1][2], 1);
    EXPECT_EQ(form->FukkoLayout()[1][3], 0);
    // An empty offset fails the check; OK with Shift and Ctrl stores it as it stands.
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_EQ(Tip(), QStringLiteral("数値が入力されていません。"));
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    // Released at once, so that later clicks are handled as plain ones.
    heldKeys = Qt::NoModifier;
    ASSERT_EQ(w.FindInputForm(kFukkoTag), nullptr);
    // An empty offset is held as 1e-30, which keeps it apart from a real 0.
    EXPECT_EQ(project->shaft.FkShiftH, 1e-30);
    const QString path = project->CurrentFilePath;
    ASSERT_TRUE(w.FileSave());
    w.CloseAllInputWindow(false);
    // Clears the records in memory, so the values checked after reopening can only come from the
    // file. The path was copied beforehand for that reopening.
    project->ResetProjectRecords();
    ASSERT_TRUE(w.OpenDataFile(path, false));
    w.CloseAllInputWindow(false);
    EXPECT_EQ(project->shaft.FkShiftH, 1e-30);
    form = OpenByMenu<frmInpFukko>("mnuDataFukko", kFukkoTag);
    // The marker is shown as 0.000, so the box that was left empty does not come back empty.
    EXPECT_EQ(C("nmbFukkoShiftH")->text(), QStringLiteral("0.000"));
    // Bay 4 was set to 1 m as well, and its new 3000 plate has come through the file too.
    EXPECT_EQ(form->FukkoLayout()[4][1], 1);
}

}  // namespace
}  // namespace halvren::testing
