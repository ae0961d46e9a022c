-- Over the self-supporting example: an H soldier-pile wall under a standard that balances the moments and
-- adds an embedment below the balance point, with ground water 0.5 m below the excavation (the window takes
-- no water above the bottom of a soldier-pile wall).
UPDATE "初期データ" SET kind = 2, KIJUN = 3;
UPDATE "構造条件データ" SET SuiiFlag = 1, SuiiH = 3.5;
UPDATE "矢板諸元データ" SET KuiPich = 1.5, ShdKHb = 100, JudKHb = 200, YkyitSgm = 13.5, YkyitTau = 1.05;
UPDATE "部材データ" SET DdKind1 = 1, DdKind2 = 0, DdKind3 = 0;
