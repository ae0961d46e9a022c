-- A self-supporting steel sheet-pile wall: 3.0 m excavation in sand, no ground water, uniform live load.

INSERT INTO "初期データ" (Title, Planner, InpDate, Type, kind, KIJUN, Memo)
VALUES ('水路改修工事 仮締切（自立式鋼矢板） ', '設計 太郎 ', '2026/12/14 ', 2, 1, 2, ' ');

INSERT INTO "構造条件データ" (
  Depth, MinNeire, SuiiFlag, SuiiH, SuiGamma1, JousaiType, JousaiW, JousaiT, SecchiA, SecchiB,
  FukaW, FukaL1, FukaL2, FukaL3, FukaL4)
VALUES (3.0, NULL, 0, 0, 9.0, 2, 10, NULL, NULL, NULL, NULL, 0, 0, 0, 0);

INSERT INTO "矢板諸元データ" (
  Nchi, GsJbn, DrJbn, DbSui, DbDoatsu, DbK0, DbK1, DbK2, rz, Ri, SgmU, TauU, SgmS, TauS, Heni0, Heni1,
  ChikHeni, KhKind, Kh, Eo, BB, Alpha, KuiPich, ShdKHb, JudKHb, SokTeiko, YkyitSgm, YkyitTau,
  SMWSakkouKei, SMWWari, SMWJiban, SMWSounyu, SoilSgm, SoilTau)
VALUES (12, 1, 1, 1, 0, 0.25, 0.30, 0.45, 60, 45, 270, 150, 180, 100, 5.0, 3.0,
  0, 2, NULL, 33600, 10, 1, NULL, NULL, NULL, 0, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO "土層データ" (
  Thickness, SGamma, SfrictAng, SAdhesive, SKindNumb, SNValue,
  JGamma, JfrictAng, JAdhesive, JKindNumb, JNValue, JEo)
VALUES
  (2.5, 18, 30, 0, 1, 10, 18, 30, 0, 1, 10, 28000),
  (10.0, 19, 34, 0, 1, 20, 19, 34, 0, 1, 20, 56000);

INSERT INTO "支保工データ" (Hrcase1, Hrcase2, HrNF1, HrNF2, Krcase1, Krcase2, Hiuchi)
VALUES (0, 0, 0, 0, 0, 0, 0);

INSERT INTO "部材データ" (
  DdSelType, DdKind1, DdKind2, DdKind3, DdDspKind, DdSelNmb,
  HrBuzai, HrSelType, HrKind1, HrKind2, HrKind3, HrDspKind, HrSelNmb,
  KrBuzai, KrSelType, KrKind1, KrKind2, KrKind3, KrDspKind, KrSelNmb,
  HiBuzai, HiSelType, HiKind1, HiKind2, HiKind3, HiDspKind, HiSelNmb)
VALUES (
  1, 1, 1, 0, 1, ' ',
  1, 1, 1, 0, 0, 1, ' ',
  1, 1, 1, 0, 0, 1, ' ',
  1, 1, 1, 0, 0, 1, ' ');

INSERT INTO "安定条件データ" (
  HEAV, HvFs, HvA, HvB, HvAntiF, HvNenCKd, HvNenC, BoilID, BiFs, BiGw, BiH1, BiG1, BiG2, BiK1, BiK2,
  BiBreadth, BiLength, KijoOn)
VALUES (1, NULL, NULL, 0, 0, 1, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);

UPDATE "制御データ" SET lastInputData = 'Shoki', Writer = '測量設計  山田', Author = '測量設計  山田',
  WriteDate = '2026-12-14T10:00:00';
