/*
 * Checks helpers that work on the controls of a form as a group. A table of rows gives number
 * boxes their ranges and decides whether an empty box is marked. Unit conversion switches a box
 * between SI and old units while the unrounded value is kept beside it. The focus tests build
 * small forms and step through them, as the Enter key does.
 */
#include "common/ui/input_helpers.h"

#include "common/qstring_print.h"
#include "platform/widgets/number_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

namespace common {
namespace {

// The boxes carry the names of rows in kRows behind the prefix nmb, which is the one link between
// form and table here. Both are children of the widget and go with it.
struct Form {
    QWidget widget;
    platform::NumberBox* depth;
    platform::NumberBox* gamma;
    Form()
    {
        auto* layout = new QVBoxLayout(&widget);
        depth = new platform::NumberBox(&widget);
        depth->setObjectName(QStringLiteral("nmbDepth"));
        gamma = new platform::NumberBox(&widget);
        gamma->setObjectName(QStringLiteral("nmbGamma"));
        layout->addWidget(depth);
        layout->addWidget(gamma);
    }
};

// Tankei has no box on Form, Depth has both bounds, and Gamma has no upper bound and may be empty.
const std::vector<NumberRangeRow> kRows = {
    {QStringLiteral("Tankei"), 1.5, 10, false},
    {QStringLiteral("Depth"), 1, 30, false},
    {QStringLiteral("Gamma"), 0.1, kNoRangeBound, true},
};

TEST(InputHelpers, RangesAndEmptyMarks)
{
    Form form;
    ApplyNumberRanges(&form.widget, kRows);
    EXPECT_EQ(form.depth->MinNumber(), QStringLiteral("1"));
    EXPECT_EQ(form.depth->MaxNumber(), QStringLiteral("30"));
    EXPECT_FALSE(form.depth->PermissionEmpty());
    EXPECT_EQ(form.gamma->MaxNumber(), QString()) << "no upper bound";
    EXPECT_TRUE(form.gamma->PermissionEmpty());

    // The keys count the rows of kRows from 1, so 2 is Depth and 3 is Gamma. Flags 2 and 3 start
    // at the opposite of what the marking must write.
    std::map<int, bool> flags{{1, true}, {2, true}, {3, false}};
    const auto set = [&flags](int row, bool empty) { flags[row] = empty; };
    form.depth->SetNumber(QStringLiteral("12"));
    MarkEmptyNumberBoxes(&form.widget, kRows, set);
    EXPECT_TRUE(flags[1]) << "a row without a box on the form is left alone";
    EXPECT_FALSE(flags[2]) << "a filled box clears its earlier mark";
    EXPECT_TRUE(flags[3]);
}

TEST(InputHelpers, UnitConversionRoundTrip)
{
    platform::NumberBox box;
    box.SetFormat(QStringLiteral("0.00"));
    box.SetMinNumber(QStringLiteral("0.1"));
    box.SetMaxNumber(QStringLiteral("50"));
    // The last field keeps the value with more digits than the box shows. Converting it, and not
    // the shown text, is what lets the way back end at 18.123456; 1.847 times 9.81 would give
    // 18.11907.
    UnitBox unit{&box, 2, 1, 18.123456};
    box.SetNumber(unit.exact);
    ConvertNumberBoxUnit(false, unit, 9.81);
    EXPECT_DOUBLE_EQ(unit.exact, 18.123456 / 9.81) << "the unrounded value is converted";
    EXPECT_EQ(box.Format(), QStringLiteral("0.000"));
    // 50 / 9.81 is 5.0968 and 0.1 / 9.81 is 0.0102. Rounding both bounds inward keeps a typed
    // value that passes in old units inside the SI range too.
    EXPECT_EQ(box.MaxNumber(), QStringLiteral("5.096")) << "50 kN/m³ in tf/m³, rounded down";
    EXPECT_EQ(box.MinNumber(), QStringLiteral("0.011")) << "0.1 kN/m³, rounded up";
    EXPECT_EQ(box.Number(), QStringLiteral("1.847"));
    // Asking for the units already in force must change nothing; a second division would show
    // 0.188.
    ConvertNumberBoxUnit(false, unit, 9.81);
    EXPECT_EQ(box.Number(), QStringLiteral("1.847")) << "a box in old units stays";
    ConvertNumberBoxUnit(true, unit, 9.81);
    EXPECT_DOUBLE_EQ(unit.exact, 18.123456);
    EXPECT_EQ(box.MaxNumber(), QStringLiteral("50")) << "the SI bounds come back as they were";
    EXPECT_EQ(box.MinNumber(), QStringLiteral("0.1"));
    EXPECT_EQ(box.Format(), QStringLiteral("0.00"));

    platform::NumberBox empty;
    UnitBox none{&empty, 1, 1};
    ConvertNumberBoxUnit(false, none, 10);
    EXPECT_TRUE(empty.IsEmpty()) << "an empty box stays empty";
}

// A value at an SI bound shows rounded outside the inward old bound, and is taken while it shows so; typed,
// the same text stands for the typed value and is refused.
TEST(InputHelpers, AValueAtTheBoundStaysInRangeInOldUnits)
{
    platform::NumberBox box;
    box.SetFormat(QStringLiteral("0.0"));
    box.SetMinNumber(QStringLiteral("0"));
    box.SetMaxNumber(QStringLiteral("500"));
    // 500 / 9.80665 is 50.9858: the value rounds to the nearest, 50.99, while the upper bound
    // rounds down to 50.98.
    std::vector<UnitBox> units{{&box, 1, 1, 500}};
    box.SetNumber(500.0);
    ConvertUnitBoxes(false, units, 9.80665);
    EXPECT_EQ(box.Number(), QStringLiteral("50.99"));
    EXPECT_EQ(box.MaxNumber(), QStringLiteral("50.98"));
    QString message;
    // The function returns true for a value out of range and then fills the message.
    EXPECT_FALSE(box.NumberRangeError(message));
    box.SetNumber(QStringLiteral("50.98"));
    EXPECT_FALSE(box.NumberRangeError(message));
    ConvertUnitBoxes(true, units, 9.80665);
    ConvertUnitBoxes(false, units, 9.80665);
    box.SetNumber(QStringLiteral("50.99"));
    EXPECT_TRUE(box.NumberRangeError(message)) << "500.04 kN/m²";
    EXPECT_EQ(message, QStringLiteral("数値の許容範囲を外れています。| 0.00 ≦ V ≦ 50.98 "));
}

TEST(InputHelpers, MoveFocusNextSkipsWhatTakesNoInput)
{
    // Qt's tab order follows the order in which the children are made, so the constructors below,
    // not the layout, set the path of the focus.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* button = new QPushButton(QStringLiteral("OK"), &form);
    auto* off = new QRadioButton(QStringLiteral("a"), &form);
    auto* disabled = new QLineEdit(&form);
    disabled->setEnabled(false);
    auto* last = new QLineEdit(&form);
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(button), static_cast<QWidget*>(off),
                       static_cast<QWidget*>(disabled), static_cast<QWidget*>(last)})
        layout->addWidget(w);
    form.show();
    form.activateWindow();
    first->setFocus();
    QApplication::processEvents();
    MoveFocusNext(&form);
    EXPECT_EQ(form.focusWidget(), last);
    MoveFocusNext(&form);
    EXPECT_EQ(form.focusWidget(), first) << "wraps round";
    last->setEnabled(false);
    MoveFocusNext(&form);
    EXPECT_EQ(form.focusWidget(), first) << "nothing else takes input: the focus stays";
}

// Enter enters an option group on its choice every time: also once the focus has visited another option of
// the group, which moves Qt's tab stop of the group there.
TEST(InputHelpers, MoveFocusNextEntersAnOptionGroupOnItsChoice)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    layout->addWidget(first);
    QRadioButton* options[3];
    for (QRadioButton*& option : options) {
        option = new QRadioButton(QStringLiteral("案"), &form);
        layout->addWidget(option);
    }
    auto* last = new QLineEdit(&form);
    layout->addWidget(last);
    options[1]->setChecked(true);
    form.show();
    form.activateWindow();
    for (const char* visit : {"first visit", "after another option had the focus"}) {
        SCOPED_TRACE(visit);
        first->setFocus();
        QApplication::processEvents();
        MoveFocusNext(&form);
        EXPECT_EQ(form.focusWidget(), options[1]);
        MoveFocusNext(&form);
        EXPECT_EQ(form.focusWidget(), last);
        // Runs at the end of the first pass, so the second pass starts with the group's tab stop
        // on an unchecked option.
        options[0]->setFocus();
    }
}

}  // namespace
}  // namespace common
