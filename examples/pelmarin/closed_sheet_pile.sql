-- Closed shaft of 10.060 × 6.000 m, 8 m deep, in steel sheet piles Ⅳ with T corners 6 6 8 8 (the whole
-- piles of a 10 × 6 m shaft): two vertical struts and one horizontal strut in two stages, end corner
-- struts, and a deck on channel girder supports with the main girders running vertically.

INSERT INTO "初期データ" (TITL, Type, Yaita, Haba, Naga, Dpth, KsCnT, KsIsT, KsIsKd, TpSpc, GLHig, KiriSpn)
VALUES ('○○下水道築造工事 発進立坑', 1, 1, 6.0, 10.06, 8.0, 0.1, 0.2, 1, 0.3, -999, 0);

INSERT INTO "平面縦切梁データ" (Span) VALUES (3.0), (4.0);
INSERT INTO "平面横切梁データ" (Span) VALUES (3.0);

INSERT INTO "火打データ" (KjnPt, Umu1, Szh1, SzV1, Umu2, Szh2, SzV2, Umu3, Szh3, SzV3, TateUmu, YokoUmu)
VALUES (1, 1, 1.0, 1.0, 0, 0, 0, 0, 0, 0, '1000000001', '00000000');

INSERT INTO "矢板データ" (
  YtNm, YtL, CnrTp, CnrLU, CnrRU, CnrRD, CnrLD, ChkF,
  OY_Tp, OY_H, OY_B, OY_Wt, OY_FT, OY_Nh, OySpn, YkYtL, YkYtB, YkYtT)
VALUES ('Ⅳ', 4.0, 1, 6, 6, 8, 8, 0, '', -999, 0, 0, 0, 1, 0, 0, 0, 0);

INSERT INTO "支保工段データ" VALUES
  (1.5, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (4.5, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);

-- Main girders along the length: three spacings of 3 m and one of 2 m make the 11 m deck; seven plates
-- of 1 m cover the 7 m across.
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
  1, 1, 11.0, 7.0, 1, 1, 0, 0,
  'H', 300, 300, 100, 150, 1,
  '', -999, 0, 0, 0, 1,
  150, 75, 65, 100,
  'H', 300, 300, 100, 150, 1,
  150, 75, 65, 100,
  100, 75, 70, 100, 75, 70,
  1, 1, 0, 0, 0, 1);

INSERT INTO "覆工主桁間隔" (Span) VALUES (3.0), (3.0), (3.0), (2.0);
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6, Ban7) VALUES
  (1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1), (2, 2, 2, 2, 2, 2, 2);
