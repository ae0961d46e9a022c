#include "pelmarin/data/input_ranges.h"

namespace pelmarin {

InputRanges BuildNumberRangeTable()
{
    return common::MakeNumberRangeTable<kRangeRows>({
        {4, "KussakuHaba", 1, 40, false},     {5, "KussakuCho", 1, 40, false},     {6, "Depth", 1, 30, false},
        {7, "KisoCon", 0.001, 1, true},       {8, "KisoIshi", 0.001, 1, true},     {10, "TopSpace", -1, 1, true},
        {11, "GLHeight", -200, 3000, true},   {14, "KiriSpn", 0.5, 10, true},      {18, "HiuchiH(0)", 0.001, 3, false},
        {19, "HiuchiV(0)", 0.001, 3, false},  {21, "HiuchiH(1)", 0.001, 3, false}, {22, "HiuchiV(1)", 0.001, 3, false},
        {24, "HiuchiH(2)", 0.001, 3, false},  {25, "HiuchiV(2)", 0.001, 3, false}, {27, "YaitaL", 0.001, 30, false},
        {31, "OyaguiL", 0.001, 30, false},    {32, "KuiSpan", 0.3, 5, false},      {33, "YokoYaitL", 200, 5000, false},
        {34, "YokoYaitB", 100, 1000, false},  {35, "YokoYaitT", 30, 200, false},   {39, "FukkoSizeH", 0.001, 20, false},
        {40, "FukkoSizeV", 0.001, 20, false}, {43, "FukkoShiftH", -20, 20, false}, {44, "FukkoShiftV", -20, 20, false},
        {53, "FkKisoW", 0.001, 10, false},    {54, "FkKisoCon", 0.001, 1, true},   {55, "FkKisoIshi", 0.001, 1, true},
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
