-- The closed soldier-pile example turned into steel sheet piles Ⅲ with C corners, 8 × 6 m and 7 m deep,
-- one vertical strut in two levels, under a deck on H-section girder supports that is not centred: it
-- reaches 1 m beyond the left wall and 0.5 m beyond the top wall, with foundations over the whole
-- overhang.

UPDATE "初期データ" SET TITL = '覆工偏心 立坑', Yaita = 1, Haba = 6.0, Dpth = 7.0, KsIsT = 0.2, GLHig = -999;
DELETE FROM "平面横切梁データ";
UPDATE "火打データ" SET KjnPt = 1, Umu1 = 1, Szh1 = 0.8, SzV1 = 0.8, Szh2 = 1.0, SzV2 = 1.0, TateUmu = '1100000001';
UPDATE "矢板データ" SET YtNm = 'Ⅲ', YtL = 5.0;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.2, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0),
  (4.0, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1, '', 0, 0, 0, 0, 0,
        'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, '', 0, 0, 0, 0, 0);

-- Girders along the length: spacings of 2, 3 and 2 m make the 7 m deck; ten plates of 1 m cover the
-- 10 m along each bay.
UPDATE "覆工データ" SET FkSizeH = 10.0, FkSizeV = 7.0, FkCenter = 0, FkShiftH = 1.0, FkShiftV = 0.5,
  FkKsKind = 3, FkKsCnT = 0.1, FkKsIsT = 0.2, FkKsIsKd = 2;
DELETE FROM "覆工主桁間隔";
INSERT INTO "覆工主桁間隔" (Span) VALUES (2.0), (3.0), (2.0);
DELETE FROM "覆工板種別";
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6, Ban7, Ban8, Ban9, Ban10) VALUES
  (2, 2, 2, 2, 2, 2, 2, 2, 2, 2), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1), (2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
