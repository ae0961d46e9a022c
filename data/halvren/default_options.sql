-- The option row, the eight drawing parts and the control row that every new project starts with.
-- Version 10621 is the program that writes them (1.6.21).

INSERT INTO "オプション設定" (
  Color, Border, SgaDown, CalPltOnly, PRTopMgn, PRBtmMgn, PRLftMgn, PRRgtMgn,
  PNLocate, PNFontName, PNFontSize, PNBold, PNItalic, PNFormat, PNStartNumb,
  HFLocate, HFFontName, HFFontSize, HFBold, HFItalic,
  UserHdrFtr, USLocate, USFontName, USFontSize, USBold, USItalic,
  PSName, PSWidth, PSHeight, PSLFtMgn, PSRgtMgn, PSTopMgn, PSBtmMgn,
  StampH, StampW, ScaleMain, ScaleSub, FrameLine, FukkoDraw, PlateDrawType, SectionArrange, SunpoType,
  MjhMainTitle, MjhSubTitle, MjhBuzai, MjhSunpo,
  CalRound, KrLPt5, BothUnit, SICnvrt, ItalicOn, SmallOn, ResultOff,
  NoHeadTitle, NoKenmei, TitleNoBG, NoHatch)
VALUES (
  1, 2, 0, 0, 24, 10, 21, 10,
  5, 'ＭＳ Ｐゴシック', 10, 0, 0, '- # -', 1,
  3, 'ＭＳ Ｐゴシック', 11, 0, 0,
  '', 0, 'ＭＳ Ｐゴシック', 8, 0, 0,
  'A1', 841, 594, 25, 20, 20, 20,
  40, 150, 50, 30, 1, 1, 1, 1, 1,
  70, 50, 35, 25,
  0, 0, 0, 9.80665, 0, 0, 0,
  0, 0, 0, 0);

-- Drawing parts by kind: 1 frame, 2 drawing title, 3 plan, 4 section A, 5 second section, 6 section diagram,
-- 7 deck plan, 8 member table; origins in sheet mm on the A1 sheet, placed so that the sheet of either
-- example holds every part at the template's scales, clear of each other and of the title block.
INSERT INTO "作図位置" (flg, XOgn, YOgn) VALUES
  (1, 0, 0), (1, 650, 50), (1, 35, 410), (1, 35, 233), (1, 305, 233), (1, 370, 478), (1, 220, 410),
  (1, 460, 300);

INSERT INTO "制御データ" (LastInputData, Version, Author, Writer, WriteDate, Note)
VALUES ('Shoki', 10621, '', '', NULL, '');
