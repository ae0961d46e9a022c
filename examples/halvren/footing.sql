-- The oval shaft of oval.sql with what the other examples leave off: the reduced allowable bending stress of
-- vertical beams and wales, the plate-alone stresses beside the reinforced ones, both unit systems in the
-- report and the lowest level supported on foundation concrete. Heavier soil (γ 20, K 0.9) and a deepest
-- zone of thin plates without rings: that zone's plate stress and pressure exceed their allowables, so the
-- run ends with the failure picture and red values. The second level's wale is H-350 so that it passes.

INSERT INTO "初期データ" (TITL, Type, Tnki, HariL, Chki, NTBr, TBIch, Dpth, KsCnT, KsIsT, KsIsKd, TpSpc, GLHig)
VALUES ('△△地区送水管工事 到達立坑', 1, 3.0, 0.5, 4.57, 4, 1, 10.0, 0.3, 0.2, 1, 0.5, 25.0);

INSERT INTO "荷重データ" (Gamma, DoatK, JosiW, OndoN, SuiiF, SuiiH, SuiGm, ConSjF, sgca, Lambda)
VALUES (20, 0.9, 10, 120, 1, 3.0, 10, 1, 7.0, 1);

INSERT INTO "プレートデータ" (RngShift, PtTekkyo, PtEndOmit, HkyEndOmit) VALUES (0, 0, 0, 0);

-- Zone bottoms 3.0, 6.0 and 9.5 m; H-125 rings every 1.5 m, then 1.0 m; the deepest zone 2.7 mm without rings.
INSERT INTO "プレート種別" (PtLoc, ptt, Hky_tp, Hky_H, Hky_b, Hky_wt, Hky_ft, Pich) VALUES
  (3.0, 2.7, 'H', 125, 125, 65, 90, 1.5),
  (6.0, 3.2, 'H', 125, 125, 65, 90, 1.0),
  (9.5, 2.7, '', 0, 0, 0, 0, 0);

-- Straight part 2 × 1.570 m = 20 pitches, curved part π × 3.0 m = 60 pitches, in each ring.
INSERT INTO "Aプレート割付" (Straight, Curve) VALUES
  (5, 0), (5, 0), (0, 10), (0, 10), (0, 10), (5, 0), (5, 0), (0, 10), (0, 10), (0, 10);
INSERT INTO "Bプレート割付" (Straight, Curve) VALUES
  (5, 0), (5, 0), (0, 5), (0, 10), (0, 10), (0, 5), (5, 0), (5, 0), (0, 5), (0, 10), (0, 10), (0, 5);

INSERT INTO "支保工データ" (TB_Tp, TB_H, TB_B, TB_Wt, TB_FT, TB_Nh, HKBzKd) VALUES ('H', 300, 300, 100, 150, 1, 2);

-- The lowest level stands on the foundation concrete (0.3 + 0.2 m thick), so it stays above 8.85.
INSERT INTO "支保工段データ" (
  Depth, HR_Tp, HR_H, HR_B, HR_wt, HR_ft, HR_Nh, KR_Tp, KR_H, KR_B, KR_wt, KR_ft, KR_Nh) VALUES
  (2.0, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (5.5, 'H', 350, 350, 120, 190, 1, 'H', 300, 300, 100, 150, 1),
  (8.5, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);

INSERT INTO "覆工データ" (
  FkUmu, FkSizeH, FkSizeV, FkCenter, FkShiftH, FkShiftV,
  FkSG_Tp, FkSG_H, FkSG_B, FkSG_WT, FkSG_FT, FkSG_Nh,
  FkUG_Tp, FkUG_H, FkUG_B, FkUG_WT, FkUG_FT, FkUG_Nh,
  FkSG_Hoko, FkKsKind, FkKsW, FkKsCnT, FkKsIsT, FkKsIsKd)
VALUES (1, 6.0, 6.0, 1, 0, 0, 'H', 588, 300, 120, 200, 1, 'H', 300, 300, 100, 150, 1, 1, 2, 0.6, 0.2, 0.1, 1);

-- Three 2 m spans of six 2000 × 1000 plates; the last plate of the middle span is not installed.
INSERT INTO "覆工主桁間隔" (Span) VALUES (2.0), (2.0), (2.0);
INSERT INTO "覆工板種別" (Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10) VALUES
  (2, 2, 2, 2, 2, 2, 0, 0, 0, 0),
  (2, 2, 2, 2, 2, 102, 0, 0, 0, 0),
  (2, 2, 2, 2, 2, 2, 0, 0, 0, 0);

UPDATE "オプション設定" SET SgaDown = 1, CalPltOnly = 1, BothUnit = 1;
