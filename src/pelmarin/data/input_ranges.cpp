/*
 * Holds the limits of the numeric inputs and the captions that name them in messages. Limits,
 * captions and a record's EmptyFlags are all looked up by the same row constants, so a row number
 * must mean the same input in each. The comparison and the search by key are left to the shared
 * routines in common.
 */
#include "pelmarin/data/input_ranges.h"

#include <QHash>

namespace pelmarin {

InputRanges BuildNumberRangeTable()
{
    // Each entry gives the row, its key, the lowest and highest value and a flag. Limits are in
    // each input's own unit: KussakuHaba runs from 1 to 40 but YokoYaitL from 200 to 5000. A
    // HiuchiV row directly follows its HiuchiH row, and the keys count from 0 where HiuchiSizeRow
    // counts from 1, so HiuchiSizeRow(2) + 1 is HiuchiV(1).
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
    // The record's empty mark goes along with the value, because the number alone cannot tell an
    // empty box from one holding 0.
    return common::IsOutOfRange(ranges[row], record.EmptyFlags[row], value, checkEmpty);
}

QString RangeLabel(int row)
{
    // A closed shaft's captions: the import, which names boxes, always makes one.
    static const QHash<int, QString> labels{
        {kRowKussakuHaba, QStringLiteral("掘削幅")},
        {kRowKussakuCho, QStringLiteral("掘削長")},
        {kRowDepth, QStringLiteral("掘削深さ")},
        {kRowKisoCon, QStringLiteral("基礎ｺﾝ厚")},
        {kRowKisoIshi, QStringLiteral("基礎石厚")},
        {kRowTopSpace, QStringLiteral("天端離れ")},
        {kRowGLHeight, QStringLiteral("GL地盤高")},
        {kRowKiriSpn, QStringLiteral("切梁間隔")},
        {HiuchiSizeRow(1), QStringLiteral("端部火打のSh")},
        {HiuchiSizeRow(1) + 1, QStringLiteral("端部火打のSv")},
        {HiuchiSizeRow(2), QStringLiteral("縦切梁火打のSh")},
        {HiuchiSizeRow(2) + 1, QStringLiteral("縦切梁火打のSv")},
        {HiuchiSizeRow(3), QStringLiteral("横切梁火打のSh")},
        {HiuchiSizeRow(3) + 1, QStringLiteral("横切梁火打のSv")},
        {kRowYaitaL, QStringLiteral("根入長")},
        {kRowOyaguiL, QStringLiteral("根入長")},
        {kRowKuiSpan, QStringLiteral("杭間隔")},
        {kRowYokoYaitL, QStringLiteral("横矢板サイズの長さ")},
        {kRowYokoYaitB, QStringLiteral("横矢板サイズの幅")},
        {kRowYokoYaitT, QStringLiteral("横矢板サイズの厚さ")},
        {kRowFukkoSizeH, QStringLiteral("覆工サイズの横方向")},
        {kRowFukkoSizeV, QStringLiteral("覆工サイズの縦方向")},
        {kRowFukkoShiftH, QStringLiteral("立坑との離れの横方向")},
        {kRowFukkoShiftV, QStringLiteral("立坑との離れの縦方向")},
        {kRowFkKisoW, QStringLiteral("基礎幅")},
        {kRowFkKisoCon, QStringLiteral("基礎ｺﾝ厚")},
        {kRowFkKisoIshi, QStringLiteral("基礎石厚")},
    };
    // A row without a caption gives an empty string, so a row added to the range table needs an
    // entry here too. Captions are not unique: 根入長 stands for both YaitaL and OyaguiL, so a
    // caption cannot be traced back to one row.
    return labels.value(row);
}

int FindRangeRow(const InputRanges& ranges, const QString& key)
{
    return common::FindRangeRow(ranges, key);
}

}  // namespace pelmarin
