-- Tables of a Pelmarin project data file (*.ksd) and of its blank template.
-- Types: yes/no, whole numbers and bytes INTEGER, doubles REAL, texts and memos TEXT, dates TEXT (ISO 8601).
-- Single-row tables hold one row; list tables one row per entry, in rowid order.

CREATE TABLE "初期データ" (
  TITL TEXT, Type INTEGER, Yaita INTEGER, Haba REAL, Naga REAL, Dpth REAL, KsCnT REAL, KsIsT REAL,
  KsIsKd INTEGER, TpSpc REAL, GLHig REAL, KiriSpn REAL);

-- An unentered position is kept as Null.
CREATE TABLE "平面縦切梁データ" (Span REAL);
CREATE TABLE "平面横切梁データ" (Span REAL);

-- TateUmu: ten characters "1"/"0" for the end positions and the vertical struts; YokoUmu: eight.
CREATE TABLE "火打データ" (
  KjnPt INTEGER, Umu1 INTEGER, Szh1 REAL, SzV1 REAL, Umu2 INTEGER, Szh2 REAL, SzV2 REAL,
  Umu3 INTEGER, Szh3 REAL, SzV3 REAL, TateUmu TEXT, YokoUmu TEXT);

CREATE TABLE "矢板データ" (
  YtNm TEXT, YtL REAL, CnrTp INTEGER, CnrLU INTEGER, CnrRU INTEGER, CnrRD INTEGER, CnrLD INTEGER,
  ChkF INTEGER, OY_Tp TEXT, OY_H INTEGER, OY_B INTEGER, OY_Wt INTEGER, OY_FT INTEGER, OY_Nh INTEGER,
  OySpn REAL, YkYtL INTEGER, YkYtB INTEGER, YkYtT INTEGER);

-- After Depth, six members of six columns each, addressed by position: wale, vertical strut,
-- horizontal strut, end corner strut, vertical-strut corner strut, horizontal-strut corner strut.
CREATE TABLE "支保工段データ" (
  Depth REAL,
  HR_Tp TEXT, HR_H INTEGER, HR_B INTEGER, HR_Wt INTEGER, HR_FT INTEGER, HR_Nh INTEGER,
  KT_Tp TEXT, KT_H INTEGER, KT_B INTEGER, KT_Wt INTEGER, KT_FT INTEGER, KT_Nh INTEGER,
  KY_Tp TEXT, KY_H INTEGER, KY_B INTEGER, KY_Wt INTEGER, KY_FT INTEGER, KY_Nh INTEGER,
  HN_Tp TEXT, HN_H INTEGER, HN_B INTEGER, HN_Wt INTEGER, HN_FT INTEGER, HN_Nh INTEGER,
  HT_Tp TEXT, HT_H INTEGER, HT_B INTEGER, HT_Wt INTEGER, HT_FT INTEGER, HT_Nh INTEGER,
  HY_Tp TEXT, HY_H INTEGER, HY_B INTEGER, HY_Wt INTEGER, HY_FT INTEGER, HY_Nh INTEGER);

CREATE TABLE "覆工データ" (
  FkUmu INTEGER, FkKUType INTEGER, FkSizeH REAL, FkSizeV REAL, FkSG_Hoko INTEGER, FkCenter INTEGER,
  FkShiftH REAL, FkShiftV REAL,
  FkSG_Tp TEXT, FkSG_H INTEGER, FkSG_B INTEGER, FkSG_WT INTEGER, FkSG_FT INTEGER, FkSG_Nh INTEGER,
  FkKUH_Tp TEXT, FkKUH_H INTEGER, FkKUH_B INTEGER, FkKUH_WT INTEGER, FkKUH_FT INTEGER, FkKUH_Nh INTEGER,
  FkKUC_H INTEGER, FkKUC_B INTEGER, FkKUC_WT INTEGER, FkKUC_FT INTEGER,
  FkTUK_Tp TEXT, FkTUK_H INTEGER, FkTUK_B INTEGER, FkTUK_WT INTEGER, FkTUK_FT INTEGER, FkTUK_Nh INTEGER,
  FkTTZ_H INTEGER, FkTTZ_B INTEGER, FkTTZ_WT INTEGER, FkTTZ_FT INTEGER,
  FkAG1_H INTEGER, FkAG1_B INTEGER, FkAG1_T INTEGER, FkAG2_H INTEGER, FkAG2_B INTEGER, FkAG2_T INTEGER,
  FkKUNaga INTEGER, FkKsKind INTEGER, FkKsW REAL, FkKsCnT REAL, FkKsIsT REAL, FkKsIsKd INTEGER);

CREATE TABLE "覆工主桁間隔" (Span REAL);

-- The thirty plate positions of a girder spacing, addressed by position.
CREATE TABLE "覆工板種別" (
  Ban1 INTEGER, Ban2 INTEGER, Ban3 INTEGER, Ban4 INTEGER, Ban5 INTEGER, Ban6 INTEGER, Ban7 INTEGER,
  Ban8 INTEGER, Ban9 INTEGER, Ban10 INTEGER, Ban11 INTEGER, Ban12 INTEGER, Ban13 INTEGER, Ban14 INTEGER,
  Ban15 INTEGER, Ban16 INTEGER, Ban17 INTEGER, Ban18 INTEGER, Ban19 INTEGER, Ban20 INTEGER,
  Ban21 INTEGER, Ban22 INTEGER, Ban23 INTEGER, Ban24 INTEGER, Ban25 INTEGER, Ban26 INTEGER,
  Ban27 INTEGER, Ban28 INTEGER, Ban29 INTEGER, Ban30 INTEGER);

-- Text heights are stored in tenths of a millimetre.
CREATE TABLE "オプション設定" (
  Color INTEGER, PSName TEXT, PSHeight REAL, PSWidth REAL, PSLFtMgn REAL, PSRgtMgn REAL, PSTopMgn REAL,
  PSBtmMgn REAL, StampH INTEGER, StampW INTEGER, ScaleMain INTEGER, FrameLine INTEGER,
  YaitaNoCut INTEGER, SunpoType INTEGER, MjhMainTitle INTEGER, MjhSubTitle INTEGER, MjhBuzai INTEGER,
  MjhSunpo INTEGER);

CREATE TABLE "作図位置" (flg INTEGER, XOgn REAL, YOgn REAL);

CREATE TABLE "制御データ" (
  LastInputData TEXT, Version INTEGER, Writer TEXT, Author TEXT, WriteDate TEXT, Note TEXT,
  ImportFile TEXT, InportDate TEXT, ImpTitle TEXT, ImpType INTEGER, ImpKind INTEGER, ImpKijun INTEGER,
  ImpDepth REAL, ImpDansu INTEGER, ImpFErr INTEGER, ImpWErr INTEGER, CalcData TEXT);
