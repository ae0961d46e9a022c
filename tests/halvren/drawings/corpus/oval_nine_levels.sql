-- The oval example braced at nine levels, the middle ones 0.8 m apart and of three sizes, drawn at 1:200:
-- the wale labels of neighbouring levels crowd each other and must keep their levels' order.

UPDATE "初期データ" SET TITL = '○○地区下水道工事 ９段支保立坑';

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" (
  Depth, HR_Tp, HR_H, HR_B, HR_wt, HR_ft, HR_Nh, KR_Tp, KR_H, KR_B, KR_wt, KR_ft, KR_Nh) VALUES
  (1.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (2.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (3.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (4.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (5.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (5.8, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (6.6, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1),
  (7.6, 'H', 350, 350, 120, 190, 1, 'H', 350, 350, 120, 190, 1),
  (9.35, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);

UPDATE "オプション設定" SET ScaleMain = 200;
