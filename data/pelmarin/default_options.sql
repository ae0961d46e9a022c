-- The option row, the seven drawing parts and the control row that every new project starts with.
-- Version 20001 is the program that writes them (2.0.1). Text heights from the JIS Z 8313 series
-- (7, 5, 3.5 and 2.5 mm), stored in tenths of a millimetre.

INSERT INTO "オプション設定" (
  Color, PSName, PSHeight, PSWidth, PSLFtMgn, PSRgtMgn, PSTopMgn, PSBtmMgn,
  StampH, StampW, ScaleMain, FrameLine, YaitaNoCut, SunpoType,
  MjhMainTitle, MjhSubTitle, MjhBuzai, MjhSunpo)
VALUES (1, 'A1', 594, 841, 25, 20, 20, 20, 40, 150, 100, 1, 0, 1, 70, 50, 35, 25);

-- Drawing parts by kind: 1 frame, 2 drawing title, 3 plan, 4 section A, 5 section B, 6 deck plan, 7 member table;
-- origins in sheet mm on the A1 sheet: the plan views along the top with the member table, the sections
-- below them with room for a 12 m wall at 1:100 under ground level.
INSERT INTO "作図位置" (flg, XOgn, YOgn) VALUES
  (1, 0, 0), (1, 650, 50), (1, 100, 470), (1, 100, 240), (1, 400, 240), (1, 380, 470), (1, 620, 470);

INSERT INTO "制御データ" (
  LastInputData, Version, Writer, Author, WriteDate, Note, ImportFile, InportDate, ImpTitle,
  ImpType, ImpKind, ImpKijun, ImpDepth, ImpDansu, ImpFErr, ImpWErr, CalcData)
VALUES ('Shoki', 20001, '', '', NULL, '', '', NULL, '', 0, 0, 0, 0, 0, 0, 0, NULL);
