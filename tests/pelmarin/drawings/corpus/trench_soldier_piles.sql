-- The continuous sheet-pile example turned into a trench of soldier piles H-300 at 1.2 m with lagging
-- boards: 30 m long, struts every 3 m, drawn at 1:100 as users draw a trench; at 1:200 its pile bays are
-- 6 mm long and the struts' extension lines cross the pile row.

UPDATE "初期データ" SET TITL = '□□共同溝工事 親杭区間', Yaita = 2, Naga = 30.0;
UPDATE "矢板データ" SET YtNm = '', YtL = 4.0, CnrTp = 2, OY_Tp = 'H', OY_H = 300, OY_B = 300, OY_Wt = 100,
  OY_FT = 150, OySpn = 1.2, YkYtL = 1100, YkYtB = 150, YkYtT = 40;
