-- The closed sheet-pile example grown to 28.06 × 6.46 m with no corner piles, struts every 4 m along it,
-- drawn at 1:300 under a deck that covers 18 m of its length from 5 m inside the left wall: girders across,
-- six spacings of 3 m, seven plates of 1 m along each bay. The spacings' extension lines cross the row of
-- the covered length.

UPDATE "初期データ" SET TITL = '△△幹線工事 到達立坑', Haba = 6.46, Naga = 28.06;
UPDATE "矢板データ" SET CnrTp = 3;

DELETE FROM "平面縦切梁データ";
INSERT INTO "平面縦切梁データ" (Span) VALUES (4.0), (4.0), (4.0), (4.0), (4.0), (4.0), (4.0);

UPDATE "覆工データ" SET FkSizeH = 18.0, FkSizeV = 7.0, FkCenter = 0, FkShiftH = -5.0, FkShiftV = 0.27;
DELETE FROM "覆工主桁間隔";
INSERT INTO "覆工主桁間隔" (Span) VALUES (3.0), (3.0), (3.0), (3.0), (3.0), (3.0);
DELETE FROM "覆工板種別";
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6, Ban7) VALUES
  (1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1),
  (1, 1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1, 1);

UPDATE "オプション設定" SET ScaleMain = 300;
