-- Closed shaft of 8 × 5 m, 6 m deep, in soldier piles H-300 at 1.5 m with 1.4 m lagging boards: one
-- vertical and one horizontal strut in one stage, corner struts at the vertical strut, and a deck on
-- H-section girder supports with the main girders running horizontally.

INSERT INTO "初期データ" (TITL, Type, Yaita, Haba, Naga, Dpth, KsCnT, KsIsT, KsIsKd, TpSpc, GLHig, KiriSpn)
VALUES ('△△雨水管渠工事 到達立坑', 1, 2, 5.0, 8.0, 6.0, 0.1, 0.15, 2, 0.2, 12.5, 0);

INSERT INTO "平面縦切梁データ" (Span) VALUES (4.0);
INSERT INTO "平面横切梁データ" (Span) VALUES (2.5);

INSERT INTO "火打データ" (KjnPt, Umu1, Szh1, SzV1, Umu2, Szh2, SzV2, Umu3, Szh3, SzV3, TateUmu, YokoUmu)
VALUES (2, 0, 0, 0, 1, 0.8, 0.8, 0, 0, 0, '0100000000', '00000000');

INSERT INTO "矢板データ" (
  YtNm, YtL, CnrTp, CnrLU, CnrRU, CnrRD, CnrLD, ChkF,
  OY_Tp, OY_H, OY_B, OY_Wt, OY_FT, OY_Nh, OySpn, YkYtL, YkYtB, YkYtT)
VALUES ('', 3.0, 2, 0, 0, 0, 0, 0, 'H', 300, 300, 100, 150, 1, 1.5, 1400, 150, 40);

INSERT INTO "支保工段データ" VALUES
  (1.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1,
        '', 0, 0, 0, 0, 0, 'H', 250, 250, 90, 140, 1, '', 0, 0, 0, 0, 0);

-- Main girders across: two spacings of 3 m make the 6 m deck; nine plates of 1 m cover the 9 m length.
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
  1, 2, 9.0, 6.0, 2, 1, 0, 0,
  'H', 350, 350, 120, 190, 1,
  'H', 300, 300, 100, 150, 1,
  -999, 0, 0, 0,
  '', -999, 0, 0, 0, 1,
  -999, 0, 0, 0,
  -999, 0, 0, -999, 0, 0,
  1, 1, 0, 0, 0, 1);

INSERT INTO "覆工主桁間隔" (Span) VALUES (3.0), (3.0);
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6, Ban7, Ban8, Ban9) VALUES
  (1, 1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1, 1, 1);
