-- The closed soldier-pile example grown to a shaft of 12 × 8 m, 25 m deep, drawn at 1:200: soldier piles
-- H-400 at 1.2 m (6 mm bays on paper), six levels 4 m apart with three vertical struts and one horizontal
-- strut, and a deck of 13 × 9 m on H-section girder supports over a concrete foundation, its girders
-- along the length and thirteen plates of 1 m in each of its three bays (5 mm bays on paper).

UPDATE "初期データ" SET TITL = '深礎 親杭横矢板 立坑', Haba = 8.0, Naga = 12.0, Dpth = 25.0, TpSpc = 0, GLHig = 10.0;

DELETE FROM "平面縦切梁データ";
INSERT INTO "平面縦切梁データ" (Span) VALUES (3.0), (3.0), (3.0);
DELETE FROM "平面横切梁データ";
INSERT INTO "平面横切梁データ" (Span) VALUES (4.0);

UPDATE "矢板データ" SET YtL = 4.5, OY_H = 400, OY_B = 400, OY_Wt = 130, OY_FT = 210, OySpn = 1.2, YkYtL = 1100,
  YkYtB = 150, YkYtT = 50;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.0, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        '', 0, 0, 0, 0, 0, 'H', 250, 250, 90, 140, 1, '', 0, 0, 0, 0, 0),
  (5.0, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        '', 0, 0, 0, 0, 0, 'H', 250, 250, 90, 140, 1, '', 0, 0, 0, 0, 0),
  (9.0, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1,
        '', 0, 0, 0, 0, 0, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0),
  (13.0, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1,
        '', 0, 0, 0, 0, 0, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0),
  (17.0, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
        '', 0, 0, 0, 0, 0, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0),
  (21.0, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1, 'H', 400, 400, 130, 210, 1,
        '', 0, 0, 0, 0, 0, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0);

-- Three spacings of 3 m make the 9 m across; thirteen plates of 1 m cover the 13 m along each bay.
UPDATE "覆工データ" SET FkSizeH = 13.0, FkSizeV = 9.0, FkSG_Hoko = 2, FkCenter = 1, FkKsKind = 3,
  FkKsCnT = 0.15, FkKsIsT = 0;
DELETE FROM "覆工主桁間隔";
INSERT INTO "覆工主桁間隔" (Span) VALUES (3.0), (3.0), (3.0);
DELETE FROM "覆工板種別";
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6, Ban7, Ban8, Ban9, Ban10, Ban11, Ban12, Ban13) VALUES
  (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
  (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

UPDATE "オプション設定" SET ScaleMain = 200;
