-- Tables of a Dovrane project data file (*.qd2) and of its blank template blank.qddb.
-- Types: yes/no and whole numbers INTEGER, doubles REAL, texts TEXT, the write date TEXT (ISO 8601).
-- Columns in the order the input windows write them. The result tables 計算結果１/２/３ are made by the
-- program after a calculation whose results are kept.

CREATE TABLE "初期データ" (
  Title TEXT, Planner TEXT, InpDate TEXT, Type INTEGER, kind INTEGER, KIJUN INTEGER, Memo TEXT);

CREATE TABLE "構造条件データ" (
  Depth REAL, MinNeire REAL, SuiiFlag INTEGER, SuiiH REAL, SuiGamma1 REAL,
  JousaiType INTEGER, JousaiW REAL, JousaiT REAL, SecchiA REAL, SecchiB REAL,
  FukaW REAL, FukaL1 REAL, FukaL2 REAL, FukaL3 REAL, FukaL4 REAL);

CREATE TABLE "矢板諸元データ" (
  Nchi REAL, GsJbn INTEGER, DrJbn INTEGER, DbSui INTEGER, DbDoatsu INTEGER,
  DbK0 REAL, DbK1 REAL, DbK2 REAL, rz REAL, Ri REAL,
  SgmU REAL, TauU REAL, SgmS REAL, TauS REAL, Heni0 REAL, Heni1 REAL, ChikHeni INTEGER,
  KhKind INTEGER, Kh REAL, Eo REAL, BB REAL, Alpha REAL,
  KuiPich REAL, ShdKHb REAL, JudKHb REAL, SokTeiko INTEGER, YkyitSgm REAL, YkyitTau REAL,
  SMWSakkouKei INTEGER, SMWWari INTEGER, SMWJiban INTEGER, SMWSounyu INTEGER, SoilSgm REAL, SoilTau REAL);

CREATE TABLE "土層データ" (
  Thickness REAL,
  SGamma REAL, SfrictAng REAL, SAdhesive REAL, SKindNumb INTEGER, SNValue INTEGER,
  JGamma REAL, JfrictAng REAL, JAdhesive REAL, JKindNumb INTEGER, JNValue INTEGER, JEo REAL);

CREATE TABLE "支保工データ" (
  Hrcase1 INTEGER, Hrcase2 INTEGER, HrNF1 INTEGER, HrNF2 INTEGER, HrW1 REAL, HrW2 REAL, HrL1 REAL, HrL2 REAL,
  Krcase1 INTEGER, Krcase2 INTEGER, KrLi1 REAL, KrLi2 REAL, KrLo1 REAL, KrLo2 REAL, KrW1 REAL, KrW2 REAL,
  Hiuchi INTEGER, HiW REAL, HiL REAL, HiA REAL);

CREATE TABLE "切梁位置データ" (Depth REAL, Space REAL);

CREATE TABLE "部材データ" (
  DdSelType INTEGER, DdKind1 INTEGER, DdKind2 INTEGER, DdKind3 INTEGER, DdDspKind INTEGER, DdSelNmb TEXT,
  HrBuzai INTEGER, HrSelType INTEGER, HrKind1 INTEGER, HrKind2 INTEGER, HrKind3 INTEGER, HrDspKind INTEGER,
  HrSelNmb TEXT,
  KrBuzai INTEGER, KrSelType INTEGER, KrKind1 INTEGER, KrKind2 INTEGER, KrKind3 INTEGER, KrDspKind INTEGER,
  KrSelNmb TEXT,
  HiBuzai INTEGER, HiSelType INTEGER, HiKind1 INTEGER, HiKind2 INTEGER, HiKind3 INTEGER, HiDspKind INTEGER,
  HiSelNmb TEXT);

CREATE TABLE "安定条件データ" (
  HEAV INTEGER, HvFs REAL, HvA REAL, HvB REAL, HvAntiF INTEGER, HvNenCKd INTEGER, HvNenC REAL,
  BoilID INTEGER, BiFs REAL, BiGw REAL, BiH1 REAL, BiG1 REAL, BiG2 REAL, BiK1 REAL, BiK2 REAL,
  BiBreadth REAL, BiLength REAL, KijoOn INTEGER);

CREATE TABLE "オプション設定" (
  NirInp INTEGER, NnckRnd INTEGER, BothUnit INTEGER, SICnvrt REAL, SIItalicOn INTEGER, SISmallOn INTEGER,
  CalRound INTEGER, YtRound INTEGER, EoType INTEGER, CalHKind INTEGER, CalChukibo INTEGER, GesKaso INTEGER,
  GesMinPa INTEGER, BetaIKd INTEGER, LspOk INTEGER, HeniChng INTEGER, HRSndnChng INTEGER, MaxNH INTEGER,
  Color INTEGER, Border INTEGER, PRTopMgn INTEGER, PRBtmMgn INTEGER, PRLftMgn INTEGER, PRRgtMgn INTEGER,
  PNLocate INTEGER, PNFontName TEXT, PNFontSize INTEGER, PNBold INTEGER, PNItalic INTEGER, PNFormat TEXT,
  PNStartNumb INTEGER,
  HFLocate INTEGER, HFFontName TEXT, HFFontSize INTEGER, HFBold INTEGER, HFItalic INTEGER,
  UserHdrFtr TEXT, USLocate INTEGER, USFontName TEXT, USFontSize INTEGER, USBold INTEGER, USItalic INTEGER,
  NoHeadTitle INTEGER, NoKenmei INTEGER, TitleNoBG INTEGER, NoHatch INTEGER);

CREATE TABLE "制御データ" (
  lastInputData TEXT, Version INTEGER, Writer TEXT, Author TEXT, WriteDate TEXT, Note TEXT);
