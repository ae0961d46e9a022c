#include "common/ui/spin_pair.h"

#include "common/ui/input_form.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <cmath>

namespace common {

SpinPair::SpinPair(InputFormBase& form, platform::NumberBox* box, platform::UpDown* upDown, int scale, int increment,
                   std::function<void()> changed)
    : QObject(&form), form_(form), box_(box), upDown_(upDown), scale_(scale), changed_(std::move(changed))
{
    upDown_->SetIncrement(increment);
    connect(box_, &QLineEdit::textChanged, this, &SpinPair::OnBoxChanged);
    connect(upDown_, &platform::UpDown::Change, this, &SpinPair::OnSpinChanged);
}

void SpinPair::SetList(const QStringList& list)
{
    list_ = list;
    // Index 0 is never shown: the list's entries are 1-based like the up-down's positions.
    upDown_->SetRange(1, std::max(1, static_cast<int>(list.size()) - 1));
}

void SpinPair::SetRangeFromBox()
{
    if (!list_.isEmpty())
        return;
    const auto bound = [this](const QString& limit, int fallback) {
        return limit.isEmpty() ? fallback : static_cast<int>(std::nearbyint(limit.toDouble() * scale_));
    };
    upDown_->SetRange(bound(box_->MinNumber(), 0), bound(box_->MaxNumber(), 32767));
}

void SpinPair::SyncFromBox()
{
    platform::SyncUpDownFromNumberBox(box_, upDown_, scale_, list_);
}

void SpinPair::OnBoxChanged()
{
    if (!form_.Loaded())
        return;
    if (!box_->ProgramWriting())
        SyncFromBox();
    if (changed_)
        changed_();
}

void SpinPair::OnSpinChanged()
{
    if (!form_.Loaded() || platform::UpDownSyncGuard())
        return;
    form_.ClearErrorTips();
    if (beforeSpin_)
        beforeSpin_();
    platform::SyncNumberBoxFromUpDown(box_, upDown_, scale_, list_);
}

}  // namespace common
