-- A short oval, 2.5 m by 7.367 m and 6 m deep, braced at five levels, drawn at 1:50: section B's level labels stand
-- in a column left of its wall, its depth chains stepped out past them towards section A's plate chains, which
-- the example's places leave only 86 mm away.

UPDATE "初期データ" SET TITL = '短い小判形立坑', Type = 1, Tnki = 2.5, Chki = 7.367, HariL = 0, NTBr = 2, Dpth = 6,
  KsCnT = 0.3, KsIsT = 0.2, KsIsKd = 1, TpSpc = 0.3, GLHig = 15.4;
UPDATE "荷重データ" SET SuiiF = 0, ConSjF = 0;

DELETE FROM "プレート種別";
INSERT INTO "プレート種別" (PtLoc, ptt, Hky_tp, Hky_H, Hky_b, Hky_wt, Hky_ft, Pich) VALUES
  (3, 4, '', 0, 0, 0, 0, 0),
  (3.5, 4, 'H', 125, 125, 65, 90, 0.5),
  (5.5, 4.5, 'H', 125, 125, 65, 90, 0.5),
  (6, 4.5, 'H', 150, 150, 70, 100, 1.5);

DELETE FROM "Aプレート割付";
INSERT INTO "Aプレート割付" (Straight, Curve) VALUES
  (10, 0), (10, 0), (10, 0), (1, 0), (0, 10), (0, 10), (0, 5), (10, 0), (10, 0), (10, 0), (1, 0), (0, 10), (0, 10), (0, 5);
DELETE FROM "Bプレート割付";
INSERT INTO "Bプレート割付" (Straight, Curve) VALUES
  (10, 0), (10, 0), (10, 0), (1, 0), (0, 5), (0, 10), (0, 10), (10, 0), (10, 0), (10, 0), (1, 0), (0, 5), (0, 10), (0, 10);

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" (
  Depth, HR_Tp, HR_H, HR_B, HR_wt, HR_ft, HR_Nh, KR_Tp, KR_H, KR_B, KR_wt, KR_ft, KR_Nh) VALUES
  (0.925, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (1.925, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1),
  (3.225, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (4.225, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (5.525, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1);

DELETE FROM "覆工主桁間隔";
DELETE FROM "覆工板種別";
UPDATE "覆工データ" SET FkUmu = 0;
