-- A braced soldier-pile wall with lagging: 7.0 m excavation in dry ground, three strut levels, two wale
-- cases and a heavy construction vehicle beside the wall. H-300×300 piles, the standard's smallest, keep
-- the displacement within 5 cm; the wales and struts are lease sections of H-300 or H-350.

INSERT INTO "初期データ" (Title, Planner, InpDate, Type, kind, KIJUN, Memo)
VALUES ('市道改良工事 仮設土留め（親杭横矢板・切梁３段） ', '設計 花子 ', '2026/12/14 ', 1, 2, 2, '大型工事用車両の通行あり ');

INSERT INTO "構造条件データ" (
  Depth, MinNeire, SuiiFlag, SuiiH, SuiGamma1, JousaiType, JousaiW, JousaiT, SecchiA, SecchiB,
  FukaW, FukaL1, FukaL2, FukaL3, FukaL4)
VALUES (7.0, NULL, 0, 0, 9.0, 3, NULL, 100, 0.2, 0.5, NULL, 0, 0, 0, 0);

INSERT INTO "矢板諸元データ" (
  Nchi, GsJbn, DrJbn, DbSui, DbDoatsu, DbK0, DbK1, DbK2, rz, Ri, SgmU, TauU, SgmS, TauS, Heni0, Heni1,
  ChikHeni, KhKind, Kh, Eo, BB, Alpha, KuiPich, ShdKHb, JudKHb, SokTeiko, YkyitSgm, YkyitTau,
  SMWSakkouKei, SMWWari, SMWJiban, SMWSounyu, SoilSgm, SoilTau)
VALUES (15, 1, 1, 1, 0, 0.25, 0.30, 0.45, NULL, NULL, NULL, NULL, NULL, NULL, 5.0, 3.0,
  0, 2, NULL, 42000, 10, 1, 1.5, 100, 200, 0, 13.5, 1.05,
  NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO "土層データ" (
  Thickness, SGamma, SfrictAng, SAdhesive, SKindNumb, SNValue,
  JGamma, JfrictAng, JAdhesive, JKindNumb, JNValue, JEo)
VALUES
  (1.5, 18, 28, 0, 1, 6, 18, 28, 0, 1, 6, 16800),
  (4.5, 19, 33, 0, 1, 18, 19, 33, 0, 1, 18, 50400),
  (9.0, 20, 36, 0, 1, 30, 20, 36, 0, 1, 30, 84000);

INSERT INTO "支保工データ" (
  Hrcase1, Hrcase2, HrNF1, HrNF2, HrW1, HrW2, HrL1, HrL2,
  Krcase1, Krcase2, KrLi1, KrLi2, KrLo1, KrLo2, KrW1, KrW2,
  Hiuchi, HiW, HiL, HiA)
VALUES (1, 1, 1, 1, 3.0, 2.0, 3.0, 5.0,
  1, 1, 10.0, 6.0, 5.0, 3.0, 3.0, 4.0,
  0, 2.0, 2.0, NULL);

INSERT INTO "切梁位置データ" (Depth, Space) VALUES (1.0, 0.5), (3.2, 0.5), (5.4, 0.5);

INSERT INTO "部材データ" (
  DdSelType, DdKind1, DdKind2, DdKind3, DdDspKind, DdSelNmb,
  HrBuzai, HrSelType, HrKind1, HrKind2, HrKind3, HrDspKind, HrSelNmb,
  KrBuzai, KrSelType, KrKind1, KrKind2, KrKind3, KrDspKind, KrSelNmb,
  HiBuzai, HiSelType, HiKind1, HiKind2, HiKind3, HiDspKind, HiSelNmb)
VALUES (
  2, 1, 0, 0, 1, '20014 ',
  2, 2, 1, 0, 0, 1, '20014;20022 ',
  2, 2, 1, 0, 0, 1, '20014;20022 ',
  1, 1, 1, 0, 0, 1, ' ');

INSERT INTO "安定条件データ" (
  HEAV, HvFs, HvA, HvB, HvAntiF, HvNenCKd, HvNenC, BoilID, BiFs, BiGw, BiH1, BiG1, BiG2, BiK1, BiK2,
  BiBreadth, BiLength, KijoOn)
VALUES (1, NULL, NULL, 0, 0, 1, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);

UPDATE "制御データ" SET lastInputData = 'Shoki', Writer = '測量設計  山田', Author = '測量設計  山田',
  WriteDate = '2026-12-14T10:00:00';
