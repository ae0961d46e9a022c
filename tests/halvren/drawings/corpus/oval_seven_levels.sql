-- The oval example braced at seven levels of H-250, the upper four 1 m apart, drawn at 1:50: the wale and
-- strut labels of neighbouring levels stand 20 mm apart in the sections; the lowest level stays where the
-- example supports the excavation bottom.

UPDATE "初期データ" SET TITL = '○○地区下水道工事 ７段支保立坑';

DELETE FROM "支保工段データ";
INSERT INTO "支保工段データ" (
  Depth, HR_Tp, HR_H, HR_B, HR_wt, HR_ft, HR_Nh, KR_Tp, KR_H, KR_B, KR_wt, KR_ft, KR_Nh) VALUES
  (1.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (2.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (3.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (4.0, 'H', 250, 250, 90, 140, 1, 'H', 250, 250, 90, 140, 1),
  (5.5, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (7.5, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1),
  (9.35, 'H', 300, 300, 100, 150, 1, 'H', 300, 300, 100, 150, 1);
