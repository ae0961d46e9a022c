-- The closed soldier-pile example 7 m deep with two strut levels, under a deck on channel girder supports
-- with end girders, top connectors and angles, its main girders running vertically over foundation
-- strips 0.6 m wide under the end girders.

UPDATE "初期データ" SET TITL = '親杭横矢板 立坑', Dpth = 7.0, KsIsKd = 1, TpSpc = 0.3;
UPDATE "矢板データ" SET YtL = 4.0;

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" VALUES
  (1.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1,
        '', 0, 0, 0, 0, 0, 'H', 250, 250, 90, 140, 1, '', 0, 0, 0, 0, 0),
  (3.5, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1,
        '', 0, 0, 0, 0, 0, 'H', 250, 250, 90, 140, 1, '', 0, 0, 0, 0, 0);

-- Three spacings of 3 m make the 9 m deck; six plates of 1 m cover the 6 m across.
UPDATE "覆工データ" SET FkKUType = 1, FkSG_Hoko = 1, FkSG_H = 300, FkSG_B = 300, FkSG_WT = 100, FkSG_FT = 150,
  FkKUH_Tp = '', FkKUH_H = -999, FkKUC_H = 150, FkKUC_B = 75, FkKUC_WT = 65, FkKUC_FT = 100,
  FkTUK_Tp = 'H', FkTUK_H = 300, FkTUK_B = 300, FkTUK_WT = 100, FkTUK_FT = 150,
  FkTTZ_H = 150, FkTTZ_B = 75, FkTTZ_WT = 65, FkTTZ_FT = 100,
  FkAG1_H = 100, FkAG1_B = 75, FkAG1_T = 70, FkAG2_H = 100, FkAG2_B = 75, FkAG2_T = 70,
  FkKsKind = 2, FkKsW = 0.6, FkKsCnT = 0.15, FkKsIsT = 0.2;
INSERT INTO "覆工主桁間隔" (Span) VALUES (3.0);
DELETE FROM "覆工板種別";
INSERT INTO "覆工板種別" (Ban1, Ban2, Ban3, Ban4, Ban5, Ban6) VALUES
  (1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1);
