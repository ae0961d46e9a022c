/*
 * Supplies the permitted ranges of the number inputs and the lookups on them. The row number ties
 * everything together: it selects the bounds, the record's empty flag and the item number of a
 * check.
 */
#include "halvren/data/input_ranges.h"

namespace halvren {

void BuildNumberRangeTable(InputRanges& ranges)
{
    // The rows are numbered explicitly and have gaps, such as 7 and 11, so renumbering one would
    // detach its bounds from its empty flag.
    ranges = common::MakeNumberRangeTable<kInputRangeRows>({
        {3, "Tankei", 1.5, 10, false},        {4, "Chokei", 1.5, 15, false},       {5, "Haridashi", 0.001, 3, true},
        {6, "TateHonsu", 2, 7, false},        {8, "Depth", 1, 30, false},          {9, "KisoCon", 0.001, 1, true},
        {10, "KisoIshi", 0.001, 1, true},     {12, "TopSpace", -1, 1, true},       {13, "GLHeight", -200, 3000, true},
        {14, "Gamma", 0.1, 50, false},        {15, "DoatuK", 0.001, 1, false},     {16, "Josai", 0, 100, true},
        {17, "Ondo", 0, 1000, true},          {19, "SuiiH", 0, 30, false},         {20, "SuiGm", 0.1, 10, false},
        {22, "SgCa", 0.1, 999.9, false},      {23, "Lambda", 0.01, 1, false},      {35, "FukkoSizeH", 0.001, 20, false},
        {36, "FukkoSizeV", 0.001, 20, false}, {38, "FukkoShiftH", -20, 20, false}, {39, "FukkoShiftV", -20, 20, false},
        {44, "FkKisoW", 0.001, 10, false},    {45, "FkKisoCon", 0.001, 1, true},   {46, "FkKisoIshi", 0.001, 1, true},
    });
}

bool IsOutOfRange(const InputRanges& ranges, const ShaftInputData& record, int row, double value, bool checkBlank)
{
    return common::IsOutOfRange(ranges[row], record.EmptyFlags[row], value, checkBlank);
}

int FindRangeRow(const InputRanges& ranges, const QString& controlName)
{
    // The first three characters are cut off without being compared, so any three-letter prefix
    // finds the same row.
    return common::FindRangeRow(ranges, controlName.mid(3));
}

}  // namespace halvren
