-- The project rows of a new project: one row in each single-row table, nothing in the lists.
-- Shape and sizes stay unset until the user enters them.

INSERT INTO "初期データ" (TITL, Type, Tnki, HariL, Chki, NTBr, TBIch, Dpth, KsCnT, KsIsT, KsIsKd, TpSpc, GLHig)
VALUES ('', 0, 0, 0, 0, 2, 1, 0, 0, 0, 1, 0, -999);

INSERT INTO "荷重データ" (Gamma, DoatK, JosiW, OndoN, SuiiF, SuiiH, SuiGm, ConSjF, sgca, Lambda)
VALUES (18, 0.5, 10, 0, 0, 0, 10, 0, 0, 1);

INSERT INTO "プレートデータ" (RngShift, PtTekkyo, PtEndOmit, HkyEndOmit) VALUES (0, 0, 0, 0);

INSERT INTO "支保工データ" (TB_Tp, TB_H, TB_B, TB_Wt, TB_FT, TB_Nh, HKBzKd) VALUES ('', 0, 0, 0, 0, 1, 2);

INSERT INTO "覆工データ" (
  FkUmu, FkSizeH, FkSizeV, FkCenter, FkShiftH, FkShiftV,
  FkSG_Tp, FkSG_H, FkSG_B, FkSG_WT, FkSG_FT, FkSG_Nh,
  FkUG_Tp, FkUG_H, FkUG_B, FkUG_WT, FkUG_FT, FkUG_Nh,
  FkSG_Hoko, FkKsKind, FkKsW, FkKsCnT, FkKsIsT, FkKsIsKd)
VALUES (0, 0, 0, 1, 0, 0, '', 0, 0, 0, 0, 1, '', -999, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1);
