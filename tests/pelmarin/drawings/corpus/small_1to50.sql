-- The closed sheet-pile example shrunk to a 3 × 2.5 m shaft 3 m deep at 1:50: steel sheet piles Ⅱ without
-- corner piles, one level of wales with end corner struts, no struts and no deck; the parts stand where a
-- new project puts them, so the sheet shows that those places hold a small shaft at this scale.

UPDATE "初期データ" SET TITL = 'マンホール立坑', Haba = 2.5, Naga = 3.0, Dpth = 3.0, KsIsT = 0.1, TpSpc = 0;
DELETE FROM "平面縦切梁データ";
DELETE FROM "平面横切梁データ";
UPDATE "火打データ" SET Szh1 = 0.5, SzV1 = 0.5;
UPDATE "矢板データ" SET YtNm = 'Ⅱ', YtL = 2.5, CnrTp = 3;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.0, 'H', 200, 200, 80, 120, 1, '', 0, 0, 0, 0, 0, '', 0, 0, 0, 0, 0,
        'H', 200, 200, 80, 120, 1, '', 0, 0, 0, 0, 0, '', 0, 0, 0, 0, 0);

UPDATE "覆工データ" SET FkUmu = 0;
UPDATE "オプション設定" SET ScaleMain = 50;
