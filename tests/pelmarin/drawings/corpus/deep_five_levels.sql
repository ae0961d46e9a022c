-- The closed sheet-pile example made deep: 20 m with the piles 8 m into the ground and five strut levels
-- (the first two 2.5 m apart under the deck), base layers and deck foundations over the whole overhang.

UPDATE "初期データ" SET TITL = '深層立坑 ５段切梁', Dpth = 20.0, KsCnT = 0.15, KsIsT = 0.3, GLHig = 15.2;
UPDATE "矢板データ" SET YtL = 8.0;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.5, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (4.0, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (8.0, 'H', 400, 400, 130, 210, 2, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
        'H', 350, 350, 120, 190, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (12.0, 'H', 400, 400, 130, 210, 2, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
         'H', 350, 350, 120, 190, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (16.0, 'H', 400, 400, 130, 210, 2, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
         'H', 350, 350, 120, 190, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);

UPDATE "覆工データ" SET FkKsKind = 3, FkKsCnT = 0.1, FkKsIsT = 0.1;

-- The sections are 28 m of wall deep at 1:100: they stand lower on the sheet, the plans higher.
UPDATE "作図位置" SET YOgn = 290 WHERE rowid IN (4, 5);
UPDATE "作図位置" SET YOgn = 478 WHERE rowid IN (3, 6);
