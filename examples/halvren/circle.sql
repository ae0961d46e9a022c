-- Circular shaft of 3.5 m diameter, 6 m deep, without bracing: two plate zones, the second with
-- reinforcement rings; the lowest part rests on the foundation concrete.

INSERT INTO "初期データ" (TITL, Type, Tnki, HariL, Chki, NTBr, TBIch, Dpth, KsCnT, KsIsT, KsIsKd, TpSpc, GLHig)
VALUES ('△△配水管布設工事 到達立坑', 2, 3.5, 0, 0, 2, 1, 6.0, 0.25, 0.2, 2, 0.3, -999);

INSERT INTO "荷重データ" (Gamma, DoatK, JosiW, OndoN, SuiiF, SuiiH, SuiGm, ConSjF, sgca, Lambda)
VALUES (17, 0.5, 10, 0, 0, 0, 10, 1, 4.5, 0.8);

INSERT INTO "プレートデータ" (RngShift, PtTekkyo, PtEndOmit, HkyEndOmit) VALUES (2, 0.5, 0, 0);

-- Plate height 6.0 − 0.3 = 5.7 m, rounded up to 6.0 m.
INSERT INTO "プレート種別" (PtLoc, ptt, Hky_tp, Hky_H, Hky_b, Hky_wt, Hky_ft, Pich) VALUES
  (3.0, 2.7, '', 0, 0, 0, 0, 0),
  (6.0, 3.2, 'H', 100, 100, 60, 80, 1.0);

-- π × 3.5 m = 70 curved pitches per ring.
INSERT INTO "Aプレート割付" (Straight, Curve) VALUES
  (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10);
INSERT INTO "Bプレート割付" (Straight, Curve) VALUES
  (0, 5), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 5);

INSERT INTO "支保工データ" (TB_Tp, TB_H, TB_B, TB_Wt, TB_FT, TB_Nh, HKBzKd) VALUES ('', 0, 0, 0, 0, 1, 2);

INSERT INTO "覆工データ" (
  FkUmu, FkSizeH, FkSizeV, FkCenter, FkShiftH, FkShiftV,
  FkSG_Tp, FkSG_H, FkSG_B, FkSG_WT, FkSG_FT, FkSG_Nh,
  FkUG_Tp, FkUG_H, FkUG_B, FkUG_WT, FkUG_FT, FkUG_Nh,
  FkSG_Hoko, FkKsKind, FkKsW, FkKsCnT, FkKsIsT, FkKsIsKd)
VALUES (0, 0, 0, 1, 0, 0, '', 0, 0, 0, 0, 1, '', -999, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1);
