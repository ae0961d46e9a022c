/*
 * Works out which deck plate kinds suit a span and fills the slots of each bay with them. A slot
 * byte holds a kind, with kFukkoOff added when the plate is switched off, and 0 means empty. Bays,
 * slots and kinds count from 1.
 */
#include "halvren/forms/deck_layout.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace halvren {

bool DeckKinds::Fits(int kind, int w) const
{
    return Exists(kind) && (table(kind).Length == w || table(kind).Breadth == w);
}

std::vector<int> AllowedIntervals(const DeckKinds& kinds)
{
    std::vector<int> allowed;
    const auto add = [&allowed](int v) {
        if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
            allowed.push_back(v);
    };
    for (int k = 1; k <= kinds.highest && kinds.table.InRange(k); ++k) {
        add(kinds.table(k).Length);
        add(kinds.table(k).Breadth);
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

SpanCellCheck CheckKetaSpanCell(const QString& text, const DeckKinds& kinds)
{
    if (text.trimmed().isEmpty())
        return {};
    if (!platform::IsNumeric(text))
        return {QStringLiteral("数値が入力されていません。"), 4};
    const double mm = platform::Round(platform::CDbl(text) * 1000);
    if (mm <= 0)
        return {QStringLiteral("数値の許容範囲を外れています。| Ｐ > 0 "), 3};
    // The cap at 1e9 keeps the conversion to int in range for huge input.
    for (int k = 1; k <= kinds.highest; ++k)
        if (kinds.Fits(k, static_cast<int>(std::min(mm, 1e9))))
            return {};
    return {QStringLiteral("このスパンに設置できる覆工板は有りません。"), 32};
}

int GetFukkoType(const FukkoKinds& layout, const DeckKinds& kinds, int bay, int position)
{
    const int kind = layout[bay][position] % kFukkoOff;
    if (layout[bay][position] == 0)
        return 0;
    return kinds.Exists(kind) ? kind : 1;
}

// Keeps plates that already fit and fills the other slots with the first fitting kind until the
// length is covered; later slots are emptied. With w 2000, a 2000 by 1000 plate and length 3500,
// an empty row gets four plates, the last reaching 4000. When no kind fits, the row stays as it
// was.
void ArrangeFukkoRow(FukkoKinds& layout, const DeckKinds& kinds, int bay, int length, int w, bool rearrange)
{
    if (length < 1)
        return;
    int kind = 0;
    int run = 0;
    // A rearrangement at width 1000 prefers plates with a 3000 side if the length divides evenly,
    // as 6000 does.
    if (rearrange && w == 1000 && length % 3000 == 0)
        for (int k = 1; k <= kinds.highest && kind == 0; ++k)
            if (kinds.Fits(k, 3000)) {
                kind = k;
                run = 3000;
            }
    for (int k = 1; k <= kinds.highest && kind == 0; ++k)
        if (kinds.Fits(k, w)) {
            kind = k;
            run = kinds.table(k).Length == w ? kinds.table(k).Breadth : kinds.table(k).Length;
        }
    if (kind == 0)
        return;
    int sum = 0;
    for (int j = 1; j <= kDeckSlots; ++j) {
        std::uint8_t& cell = layout[bay][j];
        if (sum >= length) {
            cell = 0;
            continue;
        }
        const int own = cell == 0 ? 0 : GetFukkoType(layout, kinds, bay, j);
        // A kept plate leaves its byte alone, including the off mark; a replaced one is switched
        // on.
        if (own != 0 && kinds.Fits(own, w)) {
            const DeckPlateSpec& p = kinds.table(own);
            sum += p.Length == w ? p.Breadth : p.Length;
        } else {
            cell = static_cast<std::uint8_t>(kind);
            sum += run;
        }
    }
}

// Without widths the layout is left alone; otherwise bays past the last width are emptied.
void ArrangeAllFukko(FukkoKinds& layout, const DeckKinds& kinds, int length, const std::vector<int>& widths)
{
    if (widths.empty())
        return;
    for (int i = 1; i <= kMaxSpans; ++i) {
        if (i <= static_cast<int>(widths.size()))
            ArrangeFukkoRow(layout, kinds, i, length, widths[static_cast<std::size_t>(i - 1)], true);
        else
            layout[i].Fill(0);
    }
}

std::uint8_t FukkoSwitched(std::uint8_t byte, bool on)
{
    const int kind = byte % kFukkoOff;
    return static_cast<std::uint8_t>(on ? kind : kind + kFukkoOff);
}

std::uint8_t FukkoOfKind(std::uint8_t byte, int kind)
{
    // The integer division drops the old kind and keeps the off mark.
    return static_cast<std::uint8_t>(std::clamp(kind, 1, 99) + byte / kFukkoOff * kFukkoOff);
}

} // namespace halvren
