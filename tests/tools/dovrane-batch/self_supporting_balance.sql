-- Over the self-supporting example: an H soldier-pile wall under a standard that balances the moments and
-- adds an embedment below the balance point and ground water 1.5 m below the surface.
UPDATE "初期データ" SET kind = 2, KIJUN = 3;
UPDATE "構造条件データ" SET SuiiFlag = 1, SuiiH = 1.5;
UPDATE "矢板諸元データ" SET KuiPich = 1.5, ShdKHb = 100, JudKHb = 200, YkyitSgm = 13.5, YkyitTau = 1.05;
UPDATE "部材データ" SET DdKind1 = 1, DdKind2 = 0, DdKind3 = 0;
