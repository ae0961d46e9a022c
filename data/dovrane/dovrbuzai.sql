-- The Dovrane member database (DovrBuzai.db): plain SQLite next to the executable. The catalogue rows are
-- loaded from catalogue/*.csv (each row with its source) into staging tables; dovrbuzai_tables.sql then
-- builds the member tables from them, so every fact is kept once.

CREATE TABLE "H形鋼" (
  ID INTEGER, Type TEXT, h INTEGER, b INTEGER, WT REAL, FT REAL, A REAL, w REAL,
  iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL, lease TEXT, source TEXT);
CREATE TABLE "H形鋼ﾘｰｽ" (
  h INTEGER, b INTEGER, WT REAL, FT REAL, A REAL, w REAL,
  iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL, source TEXT);
CREATE TABLE "鋼矢板" (
  ID INTEGER, Name TEXT, kind TEXT, T INTEGER, w INTEGER, h INTEGER, A REAL, i REAL, Z REAL, source TEXT);
CREATE TABLE "SMW芯材" (
  SakkouKei INTEGER, h INTEGER, b INTEGER, WT REAL, FT REAL,
  "Ippan-Ordinary" REAL, "Ippan-Vibro" REAL, "senko-Ordinary" REAL, "senko-Vibro" REAL, source TEXT);

CREATE TABLE "SMW削孔径" (SakkouKei INTEGER, Span INTEGER, source TEXT);
