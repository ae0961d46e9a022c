-- The input rows of a new project: one row in each single-row table, nothing in the two list tables.
-- Option groups hold 0 (read as their first choice) except the design standard, which starts at the
-- current standard of the sewage works agency (6), the surcharge, which starts at the standard uniform
-- live load (2), and Kh, computed (2) as the wall window takes an empty field; the numbers stay empty until the user enters them, and
-- texts hold the one blank that every stored text ends with. The member choice starts automatic over the
-- usual series (sheet piles FSP and NSP, wide-flange H sections), so that a first calculation has members
-- to choose from. README.md gives the reasons.

INSERT INTO "初期データ" (Title, Planner, InpDate, Type, kind, KIJUN, Memo)
VALUES (' ', ' ', ' ', 0, 0, 6, ' ');

INSERT INTO "構造条件データ" (SuiiFlag, JousaiType) VALUES (0, 2);

INSERT INTO "矢板諸元データ" (GsJbn, DrJbn, DbSui, DbDoatsu, ChikHeni, KhKind, SokTeiko)
VALUES (0, 0, 0, 0, 0, 2, 0);

INSERT INTO "支保工データ" (Hrcase1, Hrcase2, HrNF1, HrNF2, Krcase1, Krcase2, Hiuchi)
VALUES (0, 0, 0, 0, 0, 0, 0);

INSERT INTO "部材データ" (
  DdSelType, DdKind1, DdKind2, DdKind3, DdDspKind, DdSelNmb,
  HrBuzai, HrSelType, HrKind1, HrKind2, HrKind3, HrDspKind, HrSelNmb,
  KrBuzai, KrSelType, KrKind1, KrKind2, KrKind3, KrDspKind, KrSelNmb,
  HiBuzai, HiSelType, HiKind1, HiKind2, HiKind3, HiDspKind, HiSelNmb)
VALUES (
  0, 1, 1, 0, 0, ' ',
  0, 0, 1, 0, 0, 0, ' ',
  0, 0, 1, 0, 0, 0, ' ',
  0, 0, 1, 0, 0, 0, ' ');

INSERT INTO "安定条件データ" (HEAV, HvAntiF, HvNenCKd, BoilID, KijoOn) VALUES (0, 0, 0, 0, 0);
