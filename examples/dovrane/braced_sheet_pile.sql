-- A braced steel sheet-pile wall under the road association's standard: 6.5 m excavation, two strut
-- levels, ground water 2 m below the surface, uniform live load. Type IV sheet piles keep the displacement
-- within 5 cm; H-300 struts and corner braces are the standard's smallest.

INSERT INTO "初期データ" (Title, Planner, InpDate, Type, kind, KIJUN, Memo)
VALUES ('下水管渠布設工 発進立坑（鋼矢板・切梁２段） ', '設計 太郎 ', '2026/12/14 ', 1, 1, 2, '道路占用部、地下水位 GL-2.0m ');

INSERT INTO "構造条件データ" (
  Depth, MinNeire, SuiiFlag, SuiiH, SuiGamma1, JousaiType, JousaiW, JousaiT, SecchiA, SecchiB,
  FukaW, FukaL1, FukaL2, FukaL3, FukaL4)
VALUES (6.5, NULL, 1, 2.0, 9.0, 2, 10, NULL, NULL, NULL, NULL, 0, 0, 0, 0);

INSERT INTO "矢板諸元データ" (
  Nchi, GsJbn, DrJbn, DbSui, DbDoatsu, DbK0, DbK1, DbK2, rz, Ri, SgmU, TauU, SgmS, TauS, Heni0, Heni1,
  ChikHeni, KhKind, Kh, Eo, BB, Alpha, KuiPich, ShdKHb, JudKHb, SokTeiko, YkyitSgm, YkyitTau,
  SMWSakkouKei, SMWWari, SMWJiban, SMWSounyu, SoilSgm, SoilTau)
VALUES (10, 1, 1, 1, 0, 0.25, 0.30, 0.45, 60, 45, 270, 150, 180, 100, 5.0, 3.0,
  0, 2, NULL, 28000, 10, 1, NULL, NULL, NULL, 0, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO "土層データ" (
  Thickness, SGamma, SfrictAng, SAdhesive, SKindNumb, SNValue,
  JGamma, JfrictAng, JAdhesive, JKindNumb, JNValue, JEo)
VALUES
  (2.0, 18, 30, 0, 1, NULL, 18, 30, 0, 1, NULL, 22400),
  (5.0, 19, 32, 0, 1, NULL, 19, 32, 0, 1, NULL, 42000),
  (10.0, 17, 0, 50, 2, NULL, 17, 0, 50, 2, NULL, 16800);

INSERT INTO "支保工データ" (
  Hrcase1, Hrcase2, HrNF1, HrNF2, HrW1, HrW2, HrL1, HrL2,
  Krcase1, Krcase2, KrLi1, KrLi2, KrLo1, KrLo2, KrW1, KrW2,
  Hiuchi, HiW, HiL, HiA)
VALUES (1, 0, 1, 0, 2.0, 0, 4.0, NULL,
  1, 0, 8.0, NULL, 4.0, NULL, 4.0, NULL,
  1, 2.0, 2.5, 45);

INSERT INTO "切梁位置データ" (Depth, Space) VALUES (1.0, 0.5), (3.8, 0.5);

INSERT INTO "部材データ" (
  DdSelType, DdKind1, DdKind2, DdKind3, DdDspKind, DdSelNmb,
  HrBuzai, HrSelType, HrKind1, HrKind2, HrKind3, HrDspKind, HrSelNmb,
  KrBuzai, KrSelType, KrKind1, KrKind2, KrKind3, KrDspKind, KrSelNmb,
  HiBuzai, HiSelType, HiKind1, HiKind2, HiKind3, HiDspKind, HiSelNmb)
VALUES (
  2, 1, 1, 0, 1, '10003 ',
  2, 1, 1, 0, 0, 1, ' ',
  2, 2, 1, 0, 0, 1, '20014 ',
  2, 2, 1, 0, 0, 1, '20014 ');

INSERT INTO "安定条件データ" (
  HEAV, HvFs, HvA, HvB, HvAntiF, HvNenCKd, HvNenC, BoilID, BiFs, BiGw, BiH1, BiG1, BiG2, BiK1, BiK2,
  BiBreadth, BiLength, KijoOn)
VALUES (2, 1.2, NULL, 0, 0, 1, NULL, 2, 1.2, 9.0, NULL, NULL, NULL, NULL, NULL, 8.0, 12.0, 1);

UPDATE "制御データ" SET lastInputData = 'Shoki', Writer = '測量設計  山田', Author = '測量設計  山田',
  WriteDate = '2026-12-14T10:00:00';
