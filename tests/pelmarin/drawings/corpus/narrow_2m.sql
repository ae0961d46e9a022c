-- The closed sheet-pile example narrowed to a shaft of 2 × 6 m at 1:100 (its sides not whole piles), one
-- vertical strut, one level 0.65 m below the ground, no corner struts and no deck: section B is 20 mm
-- wide and its wale label goes beside the wall, near the ground line's height.

UPDATE "初期データ" SET Haba = 2.0, Naga = 6.0;
DELETE FROM "平面横切梁データ";
DELETE FROM "平面縦切梁データ";
INSERT INTO "平面縦切梁データ" (Span) VALUES (3.0);
DELETE FROM "支保工段データ" WHERE Depth > 2;
UPDATE "支保工段データ" SET Depth = 0.65;
UPDATE "覆工データ" SET FkUmu = 0;
UPDATE "火打データ" SET Umu1 = 0, TateUmu = '0000000000';
