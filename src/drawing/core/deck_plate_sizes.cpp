/*
 * Keeps plate sizes by kind, converted from millimetres to metres as they are added, so that a
 * lookup returns metres for laid and switched-off plates alike: codes 3 and 103 read the same row.
 */
#include "drawing/core/deck_plate_sizes.h"

#include "platform/vb/vb_error.h"

#include <QString>

namespace drawing {

void DeckPlateSizes::Add(int fkId, int lengthMm, int breadthMm, int thicknessMm)
{
    rows_[fkId] = {lengthMm / 1000.0, breadthMm / 1000.0, thicknessMm / 1000.0};
}

DeckPlateSize DeckPlateSizes::Get(int code) const
{
    const int kind = code % 100;
    if (kind == 0)
        return {};
    const auto it = rows_.find(kind);
    if (it == rows_.end())
        throw platform::VbError(platform::kErrSubscript,
                                QStringLiteral("覆工板の種別 %1 は表「覆工板」にありません。").arg(kind));
    return it->second;
}

}  // namespace drawing
