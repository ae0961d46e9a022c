-- The closed sheet-pile example as the import of the braced_stability calculation leaves it (7.5 m deep,
-- ⅥL piles, three strut levels with H-350 and H-400 wales), drawn at 1:200: the wale labels of the upper
-- two levels, 2.5 m apart, crowd each other in both sections.

UPDATE "初期データ" SET Dpth = 7.5;
UPDATE "矢板データ" SET YtNm = 'ⅥL', YtL = 3.714;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.0, 'H', 350, 350, 120, 190, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (3.5, 'H', 400, 400, 130, 210, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (5.5, 'H', 400, 400, 130, 210, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);

UPDATE "オプション設定" SET ScaleMain = 200;
