/*
 * Holds the usage text of halvren-batch, with one line for each of its commands.
 */
#pragma once

inline constexpr char kBatchUsage[] =
    "使い方: halvren-batch calc ファイル [--mode -1]\n"
    "        halvren-batch report ファイル --pdf 出力 [--docx 出力] [--dump 出力]\n"
    "        halvren-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n"
    "        halvren-batch checksheet ファイル --xlsx 出力\n";
