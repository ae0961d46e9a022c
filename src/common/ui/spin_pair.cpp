/*
 * Keeps a number box and its up-down in step in both directions. Text changes move the up-down,
 * spinner steps write the box, and a change of format rescales the count first. The stepping_ flag
 * and the platform's sync guard stop one side's update from coming back as a new change of the
 * other.
 */
#include "common/ui/spin_pair.h"

#include "common/ui/input_form.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <cmath>

namespace common {

namespace {

int Decimals(const QString& format)
{
    // "0.00" gives 4 - 1 - 1 = 2.
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
}

}  // namespace

SpinPair::SpinPair(InputFormBase& form, platform::NumberBox* box, platform::UpDown* upDown, int scale, int increment,
                   std::function<void()> changed)
    : QObject(&form), form_(form), box_(box), upDown_(upDown), scale_(scale), decimals_(Decimals(box->Format())),
      changed_(std::move(changed))
{
    upDown_->SetIncrement(increment);
    connect(box_, &QLineEdit::textChanged, this, &SpinPair::OnBoxChanged);
    connect(box_, &platform::NumberBox::FormatChanged, this, &SpinPair::OnUnitChanged);
    connect(upDown_, &platform::UpDown::Change, this, &SpinPair::OnSpinChanged);
}

void SpinPair::SetList(const QStringList& list)
{
    // Five entries give the range 1 to 4; an empty list still gives 1 to 1.
    list_ = list;
    // Index 0 is never shown: the list's entries are 1-based like the up-down's positions.
    upDown_->SetRange(1, std::max(1, static_cast<int>(list.size()) - 1));
}

int SpinPair::ShownScale() const
{
    // Scale 100 made at two decimals becomes 10 at one decimal and 1000 at three.
    const double scale = scale_ * std::pow(10.0, Decimals(box_->Format()) - decimals_);
    return std::max(1, static_cast<int>(std::lround(scale)));
}

void SpinPair::SetRangeFromBox()
{
    // A list pair counts in indexes, so the box's bounds do not apply.
    if (!list_.isEmpty())
        return;
    rangeFromBox_ = true;
    const int scale = ShownScale();
    const auto bound = [scale](const QString& limit, int fallback) {
        return limit.isEmpty() ? fallback : static_cast<int>(std::nearbyint(limit.toDouble() * scale));
    };
    upDown_->SetRange(bound(box_->MinNumber(), 0), bound(box_->MaxNumber(), 32767));
}

void SpinPair::SyncFromBox()
{
    platform::SyncUpDownFromNumberBox(box_, upDown_, ShownScale(), list_);
}

void SpinPair::OnBoxChanged()
{
    // During a step the up-down already holds the new position; changed_ still runs.
    if (!stepping_)
        SyncFromBox();
    if (form_.Loaded() && changed_)
        changed_();
}

void SpinPair::OnUnitChanged()
{
    // The bounds have changed with the unit; the value, where the box has one, follows the format.
    if (rangeFromBox_)
        SetRangeFromBox();
    // Comes after the range, so that the position is set within the new bounds.
    SyncFromBox();
}

void SpinPair::OnSpinChanged()
{
    if (!form_.Loaded() || platform::UpDownSyncGuard())
        return;
    form_.ClearErrorTips();
    if (beforeSpin_)
        beforeSpin_();
    stepping_ = true;
    platform::SyncNumberBoxFromUpDown(box_, upDown_, ShownScale(), list_);
    stepping_ = false;
}

}  // namespace common
