-- A braced SMW wall: 650 mm augers with a core in every other hole, 8.0 m excavation, two strut levels,
-- ground water 3 m below the surface; the wales are chosen from a list of three sections, the cores are
-- H-390×300 to keep the displacement within 5 cm, the struts H-300 as the standard's smallest.

INSERT INTO "初期データ" (Title, Planner, InpDate, Type, kind, KIJUN, Memo)
VALUES ('共同溝工事 立坑土留め（ＳＭＷ・切梁２段） ', '設計 次郎 ', '2026/12/14 ', 1, 3, 2, '芯材隔孔設置 ');

INSERT INTO "構造条件データ" (
  Depth, MinNeire, SuiiFlag, SuiiH, SuiGamma1, JousaiType, JousaiW, JousaiT, SecchiA, SecchiB,
  FukaW, FukaL1, FukaL2, FukaL3, FukaL4)
VALUES (8.0, NULL, 1, 3.0, 9.0, 2, 10, NULL, NULL, NULL, NULL, 0, 0, 0, 0);

INSERT INTO "矢板諸元データ" (
  Nchi, GsJbn, DrJbn, DbSui, DbDoatsu, DbK0, DbK1, DbK2, rz, Ri, SgmU, TauU, SgmS, TauS, Heni0, Heni1,
  ChikHeni, KhKind, Kh, Eo, BB, Alpha, KuiPich, ShdKHb, JudKHb, SokTeiko, YkyitSgm, YkyitTau,
  SMWSakkouKei, SMWWari, SMWJiban, SMWSounyu, SoilSgm, SoilTau)
VALUES (15, 1, 1, 1, 0, 0.25, 0.30, 0.45, NULL, NULL, NULL, NULL, NULL, NULL, 5.0, 3.0,
  1, 2, NULL, 42000, 10, 1, NULL, NULL, NULL, 0, NULL, NULL,
  650, 2, 1, 1, 1.0, 0.3);

INSERT INTO "土層データ" (
  Thickness, SGamma, SfrictAng, SAdhesive, SKindNumb, SNValue,
  JGamma, JfrictAng, JAdhesive, JKindNumb, JNValue, JEo)
VALUES
  (3.0, 18, 30, 0, 1, NULL, 18, 30, 0, 1, NULL, 28000),
  (5.0, 19, 33, 0, 1, NULL, 19, 33, 0, 1, NULL, 56000),
  (10.0, 20, 36, 0, 1, NULL, 20, 36, 0, 1, NULL, 98000);

INSERT INTO "支保工データ" (
  Hrcase1, Hrcase2, HrNF1, HrNF2, HrW1, HrW2, HrL1, HrL2,
  Krcase1, Krcase2, KrLi1, KrLi2, KrLo1, KrLo2, KrW1, KrW2,
  Hiuchi, HiW, HiL, HiA)
VALUES (1, 0, 1, 0, 3.0, 0, 3.0, NULL,
  1, 0, 8.0, NULL, 4.0, NULL, 3.0, NULL,
  0, 2.0, 2.0, NULL);

INSERT INTO "切梁位置データ" (Depth, Space) VALUES (1.0, 0.5), (4.5, 0.5);

INSERT INTO "部材データ" (
  DdSelType, DdKind1, DdKind2, DdKind3, DdDspKind, DdSelNmb,
  HrBuzai, HrSelType, HrKind1, HrKind2, HrKind3, HrDspKind, HrSelNmb,
  KrBuzai, KrSelType, KrKind1, KrKind2, KrKind3, KrDspKind, KrSelNmb,
  HiBuzai, HiSelType, HiKind1, HiKind2, HiKind3, HiDspKind, HiSelNmb)
VALUES (
  2, 1, 1, 0, 1, '20042 ',
  1, 2, 1, 0, 0, 1, '20010;20012;20014 ',
  2, 2, 1, 0, 0, 1, '20014 ',
  1, 1, 1, 0, 0, 1, ' ');

INSERT INTO "安定条件データ" (
  HEAV, HvFs, HvA, HvB, HvAntiF, HvNenCKd, HvNenC, BoilID, BiFs, BiGw, BiH1, BiG1, BiG2, BiK1, BiK2,
  BiBreadth, BiLength, KijoOn)
VALUES (1, NULL, NULL, 0, 0, 1, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);

UPDATE "制御データ" SET lastInputData = 'Shoki', Writer = '測量設計  山田', Author = '測量設計  山田',
  WriteDate = '2026-12-14T10:00:00';
