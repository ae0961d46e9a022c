#include "pelmarin/data/input_ranges.h"

namespace pelmarin {

InputRanges BuildNumberRangeTable()
{
    return common::MakeNumberRangeTable<kRangeRows>({
        {kRowKussakuHaba, "KussakuHaba", 1, 40, false},
        {kRowKussakuCho, "KussakuCho", 1, 40, false},
        {kRowDepth, "Depth", 1, 30, false},
        {kRowKisoCon, "KisoCon", 0.001, 1, true},
        {kRowKisoIshi, "KisoIshi", 0.001, 1, true},
        {kRowTopSpace, "TopSpace", -1, 1, true},
        {kRowGLHeight, "GLHeight", -200, 3000, true},
        {kRowKiriSpn, "KiriSpn", 0.5, 10, true},
        {HiuchiSizeRow(1), "HiuchiH(0)", 0.001, 3, false},
        {HiuchiSizeRow(1) + 1, "HiuchiV(0)", 0.001, 3, false},
        {HiuchiSizeRow(2), "HiuchiH(1)", 0.001, 3, false},
        {HiuchiSizeRow(2) + 1, "HiuchiV(1)", 0.001, 3, false},
        {HiuchiSizeRow(3), "HiuchiH(2)", 0.001, 3, false},
        {HiuchiSizeRow(3) + 1, "HiuchiV(2)", 0.001, 3, false},
        {kRowYaitaL, "YaitaL", 0.001, 30, false},
        {kRowOyaguiL, "OyaguiL", 0.001, 30, false},
        {kRowKuiSpan, "KuiSpan", 0.3, 5, false},
        {kRowYokoYaitL, "YokoYaitL", 200, 5000, false},
        {kRowYokoYaitB, "YokoYaitB", 100, 1000, false},
        {kRowYokoYaitT, "YokoYaitT", 30, 200, false},
        {kRowFukkoSizeH, "FukkoSizeH", 0.001, 20, false},
        {kRowFukkoSizeV, "FukkoSizeV", 0.001, 20, false},
        {kRowFukkoShiftH, "FukkoShiftH", -20, 20, false},
        {kRowFukkoShiftV, "FukkoShiftV", -20, 20, false},
        {kRowFkKisoW, "FkKisoW", 0.001, 10, false},
        {kRowFkKisoCon, "FkKisoCon", 0.001, 1, true},
        {kRowFkKisoIshi, "FkKisoIshi", 0.001, 1, true},
    });
}

bool IsOutOfRange(const InputRanges& ranges, const ShaftDrawingData& record, int row, double value, bool checkEmpty)
{
    return common::IsOutOfRange(ranges[row], record.EmptyFlags[row], value, checkEmpty);
}

int FindRangeRow(const InputRanges& ranges, const QString& key)
{
    return common::FindRangeRow(ranges, key);
}

}  // namespace pelmarin
