-- The closed sheet-pile example grown to 20 × 12 m and drawn at 1:200: 10 m deep, no corner piles, four
-- vertical and two horizontal struts, three levels 3 m apart, corner struts of all three kinds, no deck,
-- and a title of 21 characters, which the user moved left from its usual place so that it ends inside the
-- frame.

UPDATE "初期データ" SET TITL = '○○市下水道幹線築造工事第３工区の発進立坑', Haba = 12.0, Naga = 20.0, Dpth = 10.0,
  KsIsT = 0.2, TpSpc = 0, GLHig = 8.5;

DELETE FROM "平面縦切梁データ";
INSERT INTO "平面縦切梁データ" (Span) VALUES (4.0), (4.0), (4.0), (4.0);
DELETE FROM "平面横切梁データ";
INSERT INTO "平面横切梁データ" (Span) VALUES (4.0), (4.0);

UPDATE "火打データ" SET Szh1 = 1.5, SzV1 = 1.5, Umu2 = 1, Szh2 = 1.2, SzV2 = 1.2, Umu3 = 1, Szh3 = 1.0, SzV3 = 1.0,
  TateUmu = '1100010001', YokoUmu = '01000000';
UPDATE "矢板データ" SET YtL = 6.0, CnrTp = 3;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.5, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (4.5, 'H', 400, 400, 130, 210, 2, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (7.5, 'H', 400, 400, 130, 210, 2, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);

UPDATE "覆工データ" SET FkUmu = 0;
UPDATE "オプション設定" SET ScaleMain = 200;
UPDATE "作図位置" SET XOgn = 640 WHERE rowid = 2;
