#pragma once

#include "common/core/paper_size.h"
#include "drawing/core/drawing_options.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace platform {
class NumberBox;
class UpDown;
}  // namespace platform

namespace drawing {

// The 作図 tab of a drawing program's options dialog: paper, title box, scales, inner frame, dimension
// style and text heights. The paper, title box and scales come first; the program then adds its own rows
// and places the dimension and text-height groups where its tab has them.
class DrawingOptionsPage : public QWidget {
    Q_OBJECT
public:
    // One scale box per caption; the first is ScaleMain.
    explicit DrawingOptionsPage(const QStringList& scaleCaptions, QWidget* parent = nullptr);

    // A row below the ones placed so far: two groups side by side, or one across both columns.
    void AddRow(QWidget* left, QWidget* right = nullptr);
    // A group of option buttons named name_0, name_1 …; choosing one counts as a change.
    QGroupBox* ChoiceGroup(const QString& caption, const QStringList& choices, const QString& name,
                           QRadioButton** buttons);

    // Fills the controls; the paper list shows papers and selects the record's paper by name.
    void Load(const DrawingOptionValues& o, const common::PaperSizeList& papers);
    // The shared fields from the controls; the paper only when one is selected.
    void Store(DrawingOptionValues& o) const;
    // Puts the text-height spinners in step with their boxes.
    void SyncTextHeights();

    QListWidget* lstYoshi = nullptr;
    QLabel* lblYoshiH = nullptr;
    QLabel* lblYoshiW = nullptr;
    QLabel* lblYoshiMgnT = nullptr;
    QLabel* lblYoshiMgnB = nullptr;
    QLabel* lblYoshiMgnL = nullptr;
    QLabel* lblYoshiMgnR = nullptr;
    std::array<platform::NumberBox*, 2> nmbTitleBox{};
    std::array<platform::UpDown*, 2> updTitleBox{};
    std::vector<platform::NumberBox*> nmbScale;
    std::vector<platform::UpDown*> updScale;
    QCheckBox* chkFrameDraw = nullptr;
    QGroupBox* sunpoGroup = nullptr;
    std::array<QRadioButton*, 2> optSunpo{};
    QGroupBox* textHeightGroup = nullptr;
    platform::NumberBox* nmbMhMainTitle = nullptr;
    platform::NumberBox* nmbMhSubTitle = nullptr;
    platform::NumberBox* nmbMhBuzai = nullptr;
    platform::NumberBox* nmbMhSunpo = nullptr;
    std::array<platform::UpDown*, 4> updMh{};

signals:
    // A drawing option changed; edited says a box was typed in, which hides the error tips first.
    void Changed(bool edited);

private:
    void ShowPaper();

    QGridLayout* grid_ = nullptr;
    int nextRow_ = 0;
    common::PaperSizeList papers_;
};

// The 1-based position of the checked button of a group; 0 when none is checked.
template <size_t N>
int ChosenIndex(const std::array<QRadioButton*, N>& group);
// Checks the value-th button (1-based); any other value leaves the group unchecked.
template <size_t N>
void Choose(const std::array<QRadioButton*, N>& group, int value);

// A number box's whole value, 0 when empty.
std::int16_t WholeNumber(const platform::NumberBox* box);
// A number for a box that shows 0 as empty.
QString NumberText(double value);
// A number box of the options dialogs.
platform::NumberBox* AddOptionNumber(QWidget* parent, const QString& name, const QString& min, const QString& max,
                                     const QString& format, bool emptyAllowed);

}  // namespace drawing

#include <QRadioButton>

namespace drawing {

template <size_t N>
int ChosenIndex(const std::array<QRadioButton*, N>& group)
{
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 0;
}

template <size_t N>
void Choose(const std::array<QRadioButton*, N>& group, int value)
{
    for (size_t i = 0; i < N; ++i)
        group[i]->setChecked(static_cast<int>(i) + 1 == value);
}

}  // namespace drawing
