-- The closed sheet-pile example grown to 19.6 × 7.6 m with unequal short strut spans (2, 2, 2.5, 2.5, 2,
-- 2 and 3 m, the last 3.6 m; across 2 and 2 m, the last 3.6 m) and no corner piles, under a deck of
-- 20 × 8 m centred on it: overhangs of 0.2 m, which floating point makes (20 − 19.6) / 2 × 1000 =
-- 199.99999999999997.

UPDATE "初期データ" SET TITL = '□□雨水幹線工事 中間立坑', Haba = 7.6, Naga = 19.6;
UPDATE "矢板データ" SET CnrTp = 3;

DELETE FROM "平面縦切梁データ";
INSERT INTO "平面縦切梁データ" (Span) VALUES (2.0), (2.0), (2.5), (2.5), (2.0), (2.0), (3.0);
DELETE FROM "平面横切梁データ";
INSERT INTO "平面横切梁データ" (Span) VALUES (2.0), (2.0);

-- Girders across: six spacings of 3 m and one of 2 m make the 20 m deck; eight plates of 1 m cover the
-- 8 m along each bay.
UPDATE "覆工データ" SET FkSizeH = 20.0, FkSizeV = 8.0, FkCenter = 1;
DELETE FROM "覆工主桁間隔";
INSERT INTO "覆工主桁間隔" (Span) VALUES (3.0), (3.0), (3.0), (3.0), (3.0), (3.0), (2.0);
DELETE FROM "覆工板種別";
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6, Ban7, Ban8) VALUES
  (1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1, 1),
  (1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1, 1), (2, 2, 2, 2, 2, 2, 2, 2);

-- At 1:100 the long views need more room: section B and the member table move right and down.
UPDATE "作図位置" SET XOgn = 480 WHERE rowid = 5;
UPDATE "作図位置" SET XOgn = 640, YOgn = 330 WHERE rowid = 7;
