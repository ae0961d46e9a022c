-- A braced steel sheet-pile wall in soft ground under the sewage-works standard: 7.5 m excavation into
-- 5 m of soft clay (N = 4), three strut levels, ground water 1.5 m below the surface; the slip-circle
-- heaving check with its stability number, Terzaghi's boiling check, two wale and strut cases and corner
-- braces. Type VIL sheet piles keep the displacement within 5 cm; the supports are lease sections.

INSERT INTO "初期データ" (Title, Planner, InpDate, Type, kind, KIJUN, Memo)
VALUES ('雨水貯留施設築造工 立坑（鋼矢板・切梁３段） ', '設計 花子 ', '2026/12/14 ', 1, 1, 3, '軟弱地盤、地下水位 GL-1.5m ');

INSERT INTO "構造条件データ" (
  Depth, MinNeire, SuiiFlag, SuiiH, SuiGamma1, JousaiType, JousaiW, JousaiT, SecchiA, SecchiB,
  FukaW, FukaL1, FukaL2, FukaL3, FukaL4)
VALUES (7.5, NULL, 1, 1.5, 9.0, 2, 10, NULL, NULL, NULL, NULL, 0, 0, 0, 0);

INSERT INTO "矢板諸元データ" (
  Nchi, GsJbn, DrJbn, DbSui, DbDoatsu, DbK0, DbK1, DbK2, rz, Ri, SgmU, TauU, SgmS, TauS, Heni0, Heni1,
  ChikHeni, KhKind, Kh, Eo, BB, Alpha, KuiPich, ShdKHb, JudKHb, SokTeiko, YkyitSgm, YkyitTau,
  SMWSakkouKei, SMWWari, SMWJiban, SMWSounyu, SoilSgm, SoilTau)
VALUES (4, 3, 2, 1, 0, 0.25, 0.30, 0.45, 60, 45, 270, 150, 180, 100, 5.0, 3.0,
  0, 2, NULL, 28000, 10, 1, NULL, NULL, NULL, 0, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO "土層データ" (
  Thickness, SGamma, SfrictAng, SAdhesive, SKindNumb, SNValue,
  JGamma, JfrictAng, JAdhesive, JKindNumb, JNValue, JEo)
VALUES
  (3.0, 18, 30, 0, 1, 8, 18, 30, 0, 1, 8, 22400),
  (5.0, 17, 0, 40, 2, 4, 17, 0, 40, 2, 4, 12600),
  (4.0, 19, 33, 0, 1, 20, 19, 33, 0, 1, 20, 56000),
  (18.0, 18, 0, 80, 2, 10, 18, 0, 80, 2, 10, 28000);

INSERT INTO "支保工データ" (
  Hrcase1, Hrcase2, HrNF1, HrNF2, HrW1, HrW2, HrL1, HrL2,
  Krcase1, Krcase2, KrLi1, KrLi2, KrLo1, KrLo2, KrW1, KrW2,
  Hiuchi, HiW, HiL, HiA)
VALUES (1, 1, 1, 0, 2.5, 0, 4.0, 3.0,
  1, 1, 8.0, 6.0, 4.0, 3.0, 4.0, 3.0,
  1, 2.0, 2.8, 45);

INSERT INTO "切梁位置データ" (Depth, Space) VALUES (1.0, 0.5), (3.5, 0.5), (5.5, 0.5);

INSERT INTO "部材データ" (
  DdSelType, DdKind1, DdKind2, DdKind3, DdDspKind, DdSelNmb,
  HrBuzai, HrSelType, HrKind1, HrKind2, HrKind3, HrDspKind, HrSelNmb,
  KrBuzai, KrSelType, KrKind1, KrKind2, KrKind3, KrDspKind, KrSelNmb,
  HiBuzai, HiSelType, HiKind1, HiKind2, HiKind3, HiDspKind, HiSelNmb)
VALUES (
  2, 1, 1, 0, 1, '10005 ',
  2, 2, 1, 0, 0, 1, '20022;20027 ',
  2, 2, 1, 0, 0, 1, '20014;20022 ',
  2, 2, 1, 0, 0, 1, '20014;20022 ');

INSERT INTO "安定条件データ" (
  HEAV, HvFs, HvA, HvB, HvAntiF, HvNenCKd, HvNenC, BoilID, BiFs, BiGw, BiH1, BiG1, BiG2, BiK1, BiK2,
  BiBreadth, BiLength, KijoOn)
VALUES (2, 1.2, NULL, 0, 1, 2, 40, 2, 1.2, 9.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);

UPDATE "制御データ" SET lastInputData = 'Shoki', Writer = '測量設計  山田', Author = '測量設計  山田',
  WriteDate = '2026-12-14T10:00:00';
