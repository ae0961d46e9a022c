-- The circular example made a deep shaft of 4 m diameter, 20 m deep, drawn at 1:200, the scale it needs to
-- fit the paper: four plate zones, the upper one without rings, the others with rings at 1 m and 0.5 m,
-- so that the plate and ring chains run the shaft's whole depth.

UPDATE "初期データ" SET TITL = '□□幹線 深層立坑', Tnki = 4.0, Dpth = 20.0, TpSpc = 0.5, GLHig = 12.0;

DELETE FROM "プレート種別";
INSERT INTO "プレート種別" (PtLoc, ptt, Hky_tp, Hky_H, Hky_b, Hky_wt, Hky_ft, Pich) VALUES
  (5.0, 2.7, '', 0, 0, 0, 0, 0),
  (10.0, 3.2, 'H', 100, 100, 60, 80, 1.0),
  (15.0, 4.0, 'H', 125, 125, 65, 90, 1.0),
  (19.5, 4.5, 'H', 150, 150, 70, 100, 0.5);

-- π × 4.0 m = 80 curved pitches per ring.
DELETE FROM "Aプレート割付";
INSERT INTO "Aプレート割付" (Straight, Curve) VALUES
  (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10);
DELETE FROM "Bプレート割付";
INSERT INTO "Bプレート割付" (Straight, Curve) VALUES
  (0, 5), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 10), (0, 5);

UPDATE "オプション設定" SET ScaleMain = 200;
