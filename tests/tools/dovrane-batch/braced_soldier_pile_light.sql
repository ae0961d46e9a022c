-- Over the soldier-pile example: the lightest piles and supports of the automatic choice. The moment of the
-- stage before the last is largest exactly on a point of the diagram (GL-5.000).
UPDATE "部材データ" SET DdSelType = 1, HrBuzai = 1, HrSelType = 1, KrBuzai = 1, KrSelType = 1;
