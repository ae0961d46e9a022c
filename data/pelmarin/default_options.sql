-- The option row, the seven drawing parts and the control row that every new project starts with.
-- Version 20001 is the program that writes them (2.0.1). Text heights from the JIS Z 8313 series
-- (7, 5, 3.5 and 2.5 mm), stored in tenths of a millimetre.

INSERT INTO "オプション設定" (
  Color, PSName, PSHeight, PSWidth, PSLFtMgn, PSRgtMgn, PSTopMgn, PSBtmMgn,
  StampH, StampW, ScaleMain, FrameLine, YaitaNoCut, SunpoType,
  MjhMainTitle, MjhSubTitle, MjhBuzai, MjhSunpo)
VALUES (1, 'A1', 594, 841, 25, 20, 20, 20, 40, 150, 100, 1, 0, 1, 70, 50, 35, 25);

-- Parts: 1 frame, 2 drawing title, 3 plan, 4 section A, 5 section B, 6 deck plan, 7 member table;
-- origins in sheet mm on the A1 sheet.
INSERT INTO "作図位置" (flg, XOgn, YOgn) VALUES
  (1, 0, 0), (1, 650, 50), (1, 60, 330), (1, 60, 60), (1, 330, 60), (1, 330, 330), (1, 600, 330);

INSERT INTO "制御データ" (
  LastInputData, Version, Writer, Author, WriteDate, Note, ImportFile, InportDate, ImpTitle,
  ImpType, ImpKind, ImpKijun, ImpDepth, ImpDansu, ImpFErr, ImpWErr, CalcData)
VALUES ('Shoki', 20001, '', '', NULL, '', '', NULL, '', 0, 0, 0, 0, 0, 0, 0, NULL);
