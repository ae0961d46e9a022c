-- Tables of a Halvren project data file (*.hvd) and of its blank template.
-- Types: yes/no and whole numbers INTEGER, doubles REAL, texts TEXT, the write date TEXT (ISO 8601).
-- Single-row tables hold one row; list tables one row per entry, in rowid order.

CREATE TABLE "初期データ" (
  TITL TEXT, Type INTEGER, Tnki REAL, HariL REAL, Chki REAL, NTBr INTEGER, TBIch INTEGER, Dpth REAL,
  KsCnT REAL, KsIsT REAL, KsIsKd INTEGER, TpSpc REAL, GLHig REAL);

CREATE TABLE "荷重データ" (
  Gamma REAL, DoatK REAL, JosiW REAL, OndoN REAL, SuiiF INTEGER, SuiiH REAL, SuiGm REAL, ConSjF INTEGER,
  sgca REAL, Lambda REAL);

CREATE TABLE "プレートデータ" (
  RngShift INTEGER, PtTekkyo REAL, PtEndOmit INTEGER, HkyEndOmit INTEGER);

CREATE TABLE "プレート種別" (
  PtLoc REAL, ptt REAL, Hky_tp TEXT, Hky_H INTEGER, Hky_b INTEGER, Hky_wt INTEGER, Hky_ft INTEGER,
  Pich REAL);

CREATE TABLE "Aプレート割付" (Straight INTEGER, Curve INTEGER);

CREATE TABLE "Bプレート割付" (Straight INTEGER, Curve INTEGER);

CREATE TABLE "支保工データ" (
  TB_Tp TEXT, TB_H INTEGER, TB_B INTEGER, TB_Wt INTEGER, TB_FT INTEGER, TB_Nh INTEGER, HKBzKd INTEGER);

CREATE TABLE "支保工段データ" (
  Depth REAL,
  HR_Tp TEXT, HR_H INTEGER, HR_B INTEGER, HR_wt INTEGER, HR_ft INTEGER, HR_Nh INTEGER,
  KR_Tp TEXT, KR_H INTEGER, KR_B INTEGER, KR_wt INTEGER, KR_ft INTEGER, KR_Nh INTEGER);

CREATE TABLE "覆工データ" (
  FkUmu INTEGER, FkSizeH REAL, FkSizeV REAL, FkCenter INTEGER, FkShiftH REAL, FkShiftV REAL,
  FkSG_Tp TEXT, FkSG_H INTEGER, FkSG_B INTEGER, FkSG_WT INTEGER, FkSG_FT INTEGER, FkSG_Nh INTEGER,
  FkUG_Tp TEXT, FkUG_H INTEGER, FkUG_B INTEGER, FkUG_WT INTEGER, FkUG_FT INTEGER, FkUG_Nh INTEGER,
  FkSG_Hoko INTEGER, FkKsKind INTEGER, FkKsW REAL, FkKsCnT REAL, FkKsIsT REAL, FkKsIsKd INTEGER);

CREATE TABLE "覆工主桁間隔" (Span REAL);

-- The ten slots of a span, addressed by position.
CREATE TABLE "覆工板種別" (
  Slot1 INTEGER, Slot2 INTEGER, Slot3 INTEGER, Slot4 INTEGER, Slot5 INTEGER,
  Slot6 INTEGER, Slot7 INTEGER, Slot8 INTEGER, Slot9 INTEGER, Slot10 INTEGER);

CREATE TABLE "オプション設定" (
  Color INTEGER, Border INTEGER, SgaDown INTEGER, CalPltOnly INTEGER,
  PRTopMgn INTEGER, PRBtmMgn INTEGER, PRLftMgn INTEGER, PRRgtMgn INTEGER,
  PNLocate INTEGER, PNFontName TEXT, PNFontSize INTEGER, PNBold INTEGER, PNItalic INTEGER, PNFormat TEXT,
  PNStartNumb INTEGER,
  HFLocate INTEGER, HFFontName TEXT, HFFontSize INTEGER, HFBold INTEGER, HFItalic INTEGER,
  UserHdrFtr TEXT, USLocate INTEGER, USFontName TEXT, USFontSize INTEGER, USBold INTEGER, USItalic INTEGER,
  PSName TEXT, PSWidth REAL, PSHeight REAL, PSLFtMgn REAL, PSRgtMgn REAL, PSTopMgn REAL, PSBtmMgn REAL,
  StampH INTEGER, StampW INTEGER, ScaleMain INTEGER, ScaleSub INTEGER, FrameLine INTEGER,
  FukkoDraw INTEGER, PlateDrawType INTEGER, SectionArrange INTEGER, SunpoType INTEGER,
  MjhMainTitle INTEGER, MjhSubTitle INTEGER, MjhBuzai INTEGER, MjhSunpo INTEGER,
  CalRound INTEGER, KrLPt5 INTEGER, BothUnit INTEGER, SICnvrt REAL, ItalicOn INTEGER, SmallOn INTEGER,
  ResultOff INTEGER, NoHeadTitle INTEGER, NoKenmei INTEGER, TitleNoBG INTEGER, NoHatch INTEGER);

CREATE TABLE "作図位置" (flg INTEGER, XOgn REAL, YOgn REAL);

CREATE TABLE "制御データ" (
  LastInputData TEXT, Version INTEGER, Author TEXT, Writer TEXT, WriteDate TEXT, Note TEXT);
