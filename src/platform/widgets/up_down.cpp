/*
 * Two arrow buttons step an integer held within a range, and two free functions carry the value
 * between this control and a number box. The box's number times scale is the position; with a
 * list, the position is an index into it. While the box drives the up-down, a guard stops the
 * resulting Change from writing back into the box.
 */
#include "platform/widgets/up_down.h"

#include "platform/widgets/number_box.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace platform {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it is. The ignored height below lets both
        // buttons share whatever height the control gets.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        b->setFixedWidth(16);
        b->setMinimumHeight(4);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(up_, &QToolButton::clicked, this, &UpDown::StepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::StepDown);
}

QSize UpDown::sizeHint() const
{
    // As tall as the style makes a one-line edit in this font, to match a box beside it.
    QStyleOptionFrame option;
    option.initFrom(this);
    const QSize box =
        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(16, fontMetrics().height() + 2), this);
    return {16, box.height()};
}

void UpDown::SetValue(int value)
{
    value = std::clamp(value, min_, max_);
    // Change is sent only for a real change, and after value_ is set, so handlers read the new
    // position.
    if (value == value_)
        return;
    value_ = value;
    emit Change();
}

// Takes the bounds in either order and pulls the value into them without sending Change.
void UpDown::SetRange(int min, int max)
{
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
}

namespace {
// One flag for all pairs, set only while SyncUpDownFromNumberBox runs.
bool gSyncGuard = false;
}

bool UpDownSyncGuard()
{
    return gSyncGuard;
}

// Position 15 with scale 10 writes "1.5"; an index outside the list empties the box.
// ProgramWriting is on only during the write.
void SyncNumberBoxFromUpDown(NumberBox* box, UpDown* upDown, int scale, const QStringList& list)
{
    if (gSyncGuard || !box || !upDown)
        return;
    box->SetProgramWriting(true);
    const int v = upDown->Value();
    if (!list.isEmpty())
        box->SetNumber(v >= 0 && v < list.size() ? list[v] : QString());
    else
        box->SetNumber(QString::number(static_cast<double>(v) / (scale > 0 ? scale : 1), 'g', 15));
    box->SetProgramWriting(false);
    box->setFocus();
}

void SyncUpDownFromNumberBox(NumberBox* box, UpDown* upDown, int scale, const QStringList& list)
{
    if (!box || !upDown)
        return;
    gSyncGuard = true;
    upDown->setEnabled(false);
    const double value = box->Value();
    // Larger numbers leave the position as it was.
    if (value <= 32767.0) {
        if (!list.isEmpty()) {
            // The up-down's position is the index of the list entry equal to the box's value.
            for (int i = 0; i < list.size(); ++i)
                if (!box->IsEmpty() && list[i].toDouble() == value) {
                    upDown->SetValue(i);
                    break;
                }
        } else {
            const int inc = upDown->Increment();
            // Rounds down to a whole increment: 1.57 with scale 10 and increment 5 gives 15. The
            // clamp works on doubles, before the cast, so a large product cannot overflow the int.
            const double stepped = std::floor(value * scale / inc) * inc;
            upDown->SetValue(
                static_cast<int>(std::clamp(std::round(stepped), double(upDown->Min()), double(upDown->Max()))));
        }
    }
    upDown->setEnabled(true);
    gSyncGuard = false;
}

}  // namespace platform
