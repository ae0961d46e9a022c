-- The option row and the control row every new project starts with. Version 20409 is the program that
-- writes them (2.4.9).

INSERT INTO "オプション設定" (
  NirInp, NnckRnd, BothUnit, SICnvrt, SIItalicOn, SISmallOn, CalRound, YtRound, EoType, CalHKind,
  CalChukibo, GesKaso, GesMinPa, BetaIKd, LspOk, HeniChng, HRSndnChng, MaxNH,
  Color, Border, PRTopMgn, PRBtmMgn, PRLftMgn, PRRgtMgn,
  PNLocate, PNFontName, PNFontSize, PNBold, PNItalic, PNFormat, PNStartNumb,
  HFLocate, HFFontName, HFFontSize, HFBold, HFItalic,
  UserHdrFtr, USLocate, USFontName, USFontSize, USBold, USItalic,
  NoHeadTitle, NoKenmei, TitleNoBG, NoHatch)
VALUES (
  0, 0, 0, 10, 0, 0, 0, 0, 2, 1,
  0, 0, 0, 0, 0, 0, 0, 3,
  1, 2, 24, 10, 21, 10,
  5, 'ＭＳ Ｐゴシック', 10, 0, 0, '- # -', 1,
  3, 'ＭＳ Ｐゴシック', 11, 0, 0,
  '', 0, 'ＭＳ Ｐゴシック', 8, 0, 0,
  0, 0, 0, 0);

INSERT INTO "制御データ" (lastInputData, Version, Writer, Author, WriteDate, Note)
VALUES ('', 20409, '', '', NULL, NULL);
