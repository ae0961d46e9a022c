#include "halvren/data/input_ranges.h"

namespace halvren {

void BuildNumberRangeTable(InputRanges& ranges)
{
    ranges.Fill(NumberRange{});
    struct Named {
        int row;
        const char* name;
        double min;
        double max;
        bool blankAllowed;
    };
    static const Named kNamed[] = {
        {3, "Tankei", 1.5, 10, false},        {4, "Chokei", 1.5, 15, false},       {5, "Haridashi", 0.001, 3, true},
        {6, "TateHonsu", 2, 7, false},        {8, "Depth", 1, 30, false},          {9, "KisoCon", 0.001, 1, true},
        {10, "KisoIshi", 0.001, 1, true},     {12, "TopSpace", -1, 1, true},       {13, "GLHeight", -200, 3000, true},
        {14, "Gamma", 0.1, 50, false},        {15, "DoatuK", 0.001, 1, false},     {16, "Josai", 0, 100, true},
        {17, "Ondo", 0, 1000, true},          {19, "SuiiH", 0, 30, false},         {20, "SuiGm", 0.1, 10, false},
        {22, "SgCa", 0.1, 999.9, false},      {23, "Lambda", 0.01, 1, false},      {35, "FukkoSizeH", 0.001, 20, false},
        {36, "FukkoSizeV", 0.001, 20, false}, {38, "FukkoShiftH", -20, 20, false}, {39, "FukkoShiftV", -20, 20, false},
        {44, "FkKisoW", 0.001, 10, false},    {45, "FkKisoCon", 0.001, 1, true},   {46, "FkKisoIshi", 0.001, 1, true},
    };
    for (const Named& n : kNamed) {
        ranges[n.row] = NumberRange{n.max, n.min, n.blankAllowed, QString::fromLatin1(n.name)};
    }
}

bool IsOutOfRange(const InputRanges& ranges, const ShaftInputData& record, int row, double value, bool checkBlank)
{
    const NumberRange& range = ranges[row];
    if (record.EmptyFlags[row]) {
        return checkBlank && !range.PermissionEmpty;
    }
    if (range.Min != kNoBound && value < range.Min) {
        return true;
    }
    return range.Max != kNoBound && value > range.Max;
}

int FindRangeRow(const InputRanges& ranges, const QString& controlName)
{
    const QString name = controlName.mid(3);
    if (name.isEmpty()) {
        return 0;
    }
    for (int row = 1; row <= kInputRangeRows; ++row) {
        if (ranges[row].Name == name) {
            return row;
        }
    }
    return 0;
}

}  // namespace halvren
