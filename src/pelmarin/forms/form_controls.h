#pragma once

// Controls of the input forms as every form of this program makes them.

#include "common/ui/form_controls.h"

#include <QString>

#include <initializer_list>

class QButtonGroup;
class QRadioButton;

namespace pelmarin {

using common::NewNumberBox;
using common::NewUpDown;
// A box with its spinner (or nothing) and its unit, metres unless said.
QWidget* BoxRow(platform::NumberBox* box, platform::UpDown* spinner, const QString& unit = QStringLiteral("m"));

// An option group: buttons name + "(0)", name + "(1)", … with their positions as ids; the first is chosen.
QButtonGroup* NewOptionGroup(QWidget* parent, const QString& name, std::initializer_list<const char*> captions,
                             QRadioButton** buttons);
// A stored option (1, 2, …) as the position of its button; anything else chooses the first.
int OptionIndex(int stored, int count);

}  // namespace pelmarin
