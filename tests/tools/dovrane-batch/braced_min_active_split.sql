-- Over the SMW example: a standard whose balance search splits the row at every trial depth when the ground
-- water stands above the excavation level. 9 m excavation, struts at 1.0 m and 4.5 m with 0.5 m of
-- over-excavation, water 2.5 m below the surface, sand on sand, no surcharge, no stability checks.
UPDATE "初期データ" SET KIJUN = 3;
UPDATE "構造条件データ" SET Depth = 9.0, MinNeire = NULL, SuiiFlag = 1, SuiiH = 2.5, SuiGamma1 = 10, JousaiType = 1, JousaiW = 0;
DELETE FROM "切梁位置データ";
INSERT INTO "切梁位置データ" (Depth, Space) VALUES (1.0, 0.5), (4.5, 0.5);
DELETE FROM "土層データ";
INSERT INTO "土層データ" (
  Thickness, SGamma, SfrictAng, SAdhesive, SKindNumb, SNValue,
  JGamma, JfrictAng, JAdhesive, JKindNumb, JNValue, JEo)
VALUES
  (5.0, 18, 30, 0, 1, NULL, 18, 30, 0, 1, NULL, 28000),
  (20.0, 19, 33, 0, 1, NULL, 19, 33, 0, 1, NULL, 56000);
UPDATE "安定条件データ" SET HEAV = 0, BoilID = 0;
-- The deeper wall needs larger cores than the example's.
UPDATE "部材データ" SET DdSelNmb = '20042;20043;20045;20047;20050 ';
