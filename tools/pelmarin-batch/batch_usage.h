/*
 * Holds the usage text that lists the check, draw and import commands.
 */
#pragma once

inline constexpr char kBatchUsage[] =
    "使い方: pelmarin-batch check ファイル\n"
    "        pelmarin-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n"
    "        pelmarin-batch import 山留計算ファイル 仮設立坑図ファイル --out 出力\n";
