/*
 * Creates a group of input controls and a sketch canvas for one frame and returns the pointers in
 * a struct. Entry looks up six of these controls by number, so it gives usable pointers only once
 * the struct has been filled.
 */
#include "common/ui/section_conditions.h"

#include "common/ui/form_controls.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace common {

QWidget* SectionConditionControls::Entry(int n) const
{
    // Any number outside 0 to 4, negative ones included, gives nmbGLHeight. For 3 the first radio
    // button stands for the pair.
    switch (n) {
    case 0: return nmbDepth;
    case 1: return nmbKisoCon;
    case 2: return nmbKisoIshi;
    case 3: return optKisoIshi[0];
    case 4: return nmbTopSpace;
    default: return nmbGLHeight;
    }
}

SectionConditionControls NewSectionConditionControls(QWidget* frame, const QString& optionName)
{
    SectionConditionControls c;
    c.nmbDepth = NewNumberBox(frame, QStringLiteral("nmbDepth"));
    c.updDepth = NewUpDown(frame, QStringLiteral("updDepth"));
    c.nmbKisoCon = NewNumberBox(frame, QStringLiteral("nmbKisoCon"));
    c.updKisoCon = NewUpDown(frame, QStringLiteral("updKisoCon"));
    c.nmbKisoIshi = NewNumberBox(frame, QStringLiteral("nmbKisoIshi"));
    c.updKisoIshi = NewUpDown(frame, QStringLiteral("updKisoIshi"));
    c.stones = new QButtonGroup(frame);
    const QString captions[] = {QStringLiteral("砕石"), QStringLiteral("栗石")};
    for (int i = 0; i < 2; ++i) {
        c.optKisoIshi[i] = new QRadioButton(captions[i], frame);
        // optionName needs a place marker: "opt_%1" gives "opt_0" and "opt_1". Without one, both
        // buttons would get the same name.
        c.optKisoIshi[i]->setObjectName(optionName.arg(i));
        // The id equals the array index, so the group's checkedId is also the index into
        // optKisoIshi.
        c.stones->addButton(c.optKisoIshi[i], i);
    }
    c.optKisoIshi[0]->setChecked(true);
    c.nmbTopSpace = NewNumberBox(frame, QStringLiteral("nmbTopSpace"));
    c.nmbGLHeight = NewNumberBox(frame, QStringLiteral("nmbGLHeight"));
    c.drwDanmen = new platform::SketchCanvas(frame);
    c.drwDanmen->setObjectName(QStringLiteral("drwDanmen"));
    return c;
}

}  // namespace common
