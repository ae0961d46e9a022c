/*
 * Lays plates into the rows of a deck and reads them back, working in whole millimetres. DeckKinds
 * has to be filled first, since the span list, the span check and the layout all ask it for plate
 * sides. ArrangeAllFukko hands each bay that has a width to ArrangeFukkoRow, which changes the
 * caller's bytes in place through the view. The two byte functions at the end only compute a value
 * and leave storing it to the caller.
 */
#include "drawing/core/deck_layout.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <QStringList>

#include <algorithm>

namespace drawing {

void DeckKinds::Add(int fkId, int lengthMm, int breadthMm, int thicknessMm)
{
    if (fkId < 1)
        return;
    if (fkId > Highest())
        slots_.resize(static_cast<std::size_t>(fkId));
    slots_[static_cast<std::size_t>(fkId - 1)] = {true, lengthMm, breadthMm, thicknessMm};
}

const DeckPlateKind& DeckKinds::Kind(int kind) const
{
    if (kind < 1 || kind > Highest())
        platform::RaiseVbError(platform::kErrSubscript);
    return slots_[static_cast<std::size_t>(kind - 1)];
}

bool DeckKinds::Fits(int kind, int w) const
{
    return Exists(kind) && (Kind(kind).length == w || Kind(kind).breadth == w);
}

std::vector<int> AllowedIntervals(const DeckKinds& kinds)
{
    std::vector<int> allowed;
    const auto add = [&allowed](int v) {
        if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
            allowed.push_back(v);
    };
    for (int k = 1; k <= kinds.Highest(); ++k) {
        add(kinds.Kind(k).length);
        add(kinds.Kind(k).breadth);
    }
    std::sort(allowed.begin(), allowed.end());
    return allowed;
}

QString SpanComboList(const std::vector<int>& allowed)
{
    QStringList items;
    for (int mm : allowed)
        items << platform::Format(mm / 1000.0, QStringLiteral("0.000"));
    return items.join(QLatin1Char('|'));
}

int DeckMm(double metres)
{
    return static_cast<int>(platform::Round(std::clamp(metres, -1e6, 1e6) * 1000));
}

SpanCellCheck CheckKetaSpanCell(const QString& text, const DeckKinds& kinds)
{
    if (text.trimmed().isEmpty())
        return {};
    if (!platform::IsNumeric(text))
        return {QStringLiteral("数値が入力されていません。"), 4};
    const int mm = DeckMm(platform::CDbl(text));
    // Tested after rounding, so 0.0004 m becomes 0 mm and is refused here.
    if (mm <= 0)
        return {QStringLiteral("数値の許容範囲を外れています。| Ｐ > 0 "), 3};
    for (int k = 1; k <= kinds.Highest(); ++k)
        if (kinds.Fits(k, mm))
            return {};
    return {QStringLiteral("このスパンに設置できる覆工板は有りません。"), 32};
}

int GetFukkoType(const ConstDeckLayout& layout, const DeckKinds& kinds, int bay, int position)
{
    const int byte = layout(bay, position);
    if (byte == 0)
        return 0;
    const int kind = byte % kDeckPlateOff;
    return kinds.Exists(kind) ? kind : 1;
}

void ArrangeFukkoRow(const DeckLayout& layout, const DeckKinds& kinds, int bay, int length, int w, bool rearrange)
{
    if (length < 1)
        return;
    int kind = 0;
    int run = 0;
    // The filler's 3000 side runs along the deck here, so an empty row on a deck of 6000 takes two
    // plates; when no kind has that side, the next search decides.
    if (rearrange && w == 1000 && length % 3000 == 0)
        for (int k = 1; k <= kinds.Highest() && kind == 0; ++k)
            if (kinds.Fits(k, 3000)) {
                kind = k;
                run = 3000;
            }
    for (int k = 1; k <= kinds.Highest() && kind == 0; ++k)
        if (kinds.Fits(k, w)) {
            kind = k;
            // The side equal to w spans the bay and the other counts along the deck: a 1000 by
            // 2000 plate in a bay of 2000 advances 1000.
            run = kinds.Kind(k).length == w ? kinds.Kind(k).breadth : kinds.Kind(k).length;
        }
    if (kind == 0)
        return;
    int sum = 0;
    // With a length of 5000 and a run of 2000 the sum goes 2000, 4000, 6000: three plates, the
    // last reaching past the end, then zeros.
    for (int j = 1; j <= layout.Positions(); ++j) {
        std::uint8_t& cell = layout(bay, j);
        if (sum >= length) {
            cell = 0;
            continue;
        }
        const int own = cell == 0 ? 0 : GetFukkoType(layout, kinds, bay, j);
        if (own != 0 && kinds.Fits(own, w)) {
            const DeckPlateKind& p = kinds.Kind(own);
            sum += p.length == w ? p.breadth : p.length;
        } else {
            // Written without kDeckPlateOff, so a replaced plate becomes laid even if its old byte
            // was marked off.
            cell = static_cast<std::uint8_t>(kind);
            sum += run;
        }
    }
}

void ArrangeAllFukko(const DeckLayout& layout, const DeckKinds& kinds, int length, const std::vector<int>& widths)
{
    if (widths.empty())
        return;
    for (int i = 1; i <= layout.Bays(); ++i) {
        if (i <= static_cast<int>(widths.size()))
            ArrangeFukkoRow(layout, kinds, i, length, widths[static_cast<std::size_t>(i - 1)], true);
        else
            std::fill_n(layout.Row(i), layout.Positions(), std::uint8_t{0});
    }
}

std::uint8_t FukkoSwitched(std::uint8_t byte, bool on)
{
    const int kind = byte % kDeckPlateOff;
    // Taking the modulo first lets a switch be repeated: 5 and 105 both give 105 when switched
    // off.
    return static_cast<std::uint8_t>(on ? kind : kind + kDeckPlateOff);
}

std::uint8_t FukkoOfKind(std::uint8_t byte, int kind)
{
    // The clamp keeps the kind out of the hundreds, which hold the mark: 105 given kind 7 becomes
    // 107.
    return static_cast<std::uint8_t>(std::clamp(kind, 1, 99) + byte / kDeckPlateOff * kDeckPlateOff);
}

}  // namespace drawing
