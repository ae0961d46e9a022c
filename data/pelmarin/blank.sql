-- The project rows of a new project: one row in each single-row table, nothing in the lists. Shape,
-- wall and sizes stay unset until the user enters them; the corner-strut presence marks start set.

INSERT INTO "初期データ" (TITL, Type, Yaita, Haba, Naga, Dpth, KsCnT, KsIsT, KsIsKd, TpSpc, GLHig, KiriSpn)
VALUES ('', 0, 0, 0, 0, 0, 0, 0, 1, 0, -999, 0);

INSERT INTO "火打データ" (KjnPt, Umu1, Szh1, SzV1, Umu2, Szh2, SzV2, Umu3, Szh3, SzV3, TateUmu, YokoUmu)
VALUES (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, '1111111111', '11111111');

INSERT INTO "矢板データ" (
  YtNm, YtL, CnrTp, CnrLU, CnrRU, CnrRD, CnrLD, ChkF,
  OY_Tp, OY_H, OY_B, OY_Wt, OY_FT, OY_Nh, OySpn, YkYtL, YkYtB, YkYtT)
VALUES ('', 0, 2, 0, 0, 0, 0, 0, '', -999, 0, 0, 0, 1, 0, 0, 0, 0);

INSERT INTO "覆工データ" (
  FkUmu, FkKUType, FkSizeH, FkSizeV, FkSG_Hoko, FkCenter, FkShiftH, FkShiftV,
  FkSG_Tp, FkSG_H, FkSG_B, FkSG_WT, FkSG_FT, FkSG_Nh,
  FkKUH_Tp, FkKUH_H, FkKUH_B, FkKUH_WT, FkKUH_FT, FkKUH_Nh,
  FkKUC_H, FkKUC_B, FkKUC_WT, FkKUC_FT,
  FkTUK_Tp, FkTUK_H, FkTUK_B, FkTUK_WT, FkTUK_FT, FkTUK_Nh,
  FkTTZ_H, FkTTZ_B, FkTTZ_WT, FkTTZ_FT,
  FkAG1_H, FkAG1_B, FkAG1_T, FkAG2_H, FkAG2_B, FkAG2_T,
  FkKUNaga, FkKsKind, FkKsW, FkKsCnT, FkKsIsT, FkKsIsKd)
VALUES (
  0, 1, 0, 0, 1, 1, 0, 0,
  '', 0, 0, 0, 0, 1,
  '', -999, 0, 0, 0, 1,
  -999, 0, 0, 0,
  '', -999, 0, 0, 0, 1,
  -999, 0, 0, 0,
  -999, 0, 0, -999, 0, 0,
  1, 1, 0, 0, 0, 1);
