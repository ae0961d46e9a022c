-- The tables and saved queries of PelmarinTable, made from the staging tables. Thicknesses of H-sections,
-- channels and angles are millimetres with one decimal (6.5, 7.5, 12.5 occur); the program keeps them in
-- tenths. Section letters: H for H-sections, [ for channels, L for angles.

CREATE TABLE "鋼矢板一覧" (ID INTEGER, Name TEXT, kind TEXT, w INTEGER, h INTEGER, source TEXT);
INSERT INTO "鋼矢板一覧" SELECT ID, Name, kind, w, h, source FROM "鋼矢板" ORDER BY ID;

CREATE TABLE "H形鋼一覧" (
  ID INTEGER, Series TEXT, h INTEGER, b INTEGER, wt REAL, ft REAL, KIND TEXT, source TEXT);
INSERT INTO "H形鋼一覧"
  SELECT ID, Type, h, b, WT, FT, CASE lease WHEN 'Y' THEN 'R' ELSE '' END, source FROM "H形鋼" ORDER BY ID;

CREATE TABLE "リースH形鋼一覧" (h INTEGER, b INTEGER, wt REAL, ft REAL, source TEXT);
INSERT INTO "リースH形鋼一覧" SELECT h, b, WT, FT, source FROM "H形鋼ﾘｰｽ" ORDER BY h, b;

CREATE TABLE "溝形鋼" (Type TEXT, h INTEGER, b INTEGER, wt REAL, ft REAL, source TEXT);
INSERT INTO "溝形鋼"
  SELECT type_letter, H_mm, B_mm, t1_mm, t2_mm, source FROM "溝形鋼原表" ORDER BY rowid;

CREATE TABLE "不等辺山形鋼" (Type TEXT, h INTEGER, b INTEGER, t REAL, source TEXT);
INSERT INTO "不等辺山形鋼"
  SELECT type_letter, A_leg_mm, B_leg_mm, t_mm, source FROM "山形鋼原表" WHERE kind = 'unequal' ORDER BY rowid;

DROP TABLE "鋼矢板";
DROP TABLE "H形鋼";
DROP TABLE "H形鋼ﾘｰｽ";
DROP TABLE "溝形鋼原表";
DROP TABLE "山形鋼原表";

-- Every sheet pile that Dovrane offers, in its order.
CREATE VIEW "鋼矢板クエリー" AS SELECT Name, w, h FROM "鋼矢板一覧" ORDER BY ID;

-- Soldier piles: the wide-flange sizes H-150 to H-400 that are rolled square or nearly so.
CREATE VIEW "親杭用クエリー" AS
  SELECT h, b, wt, ft, KIND, 'H' AS Type FROM "H形鋼一覧"
  WHERE Series = 'W' AND h BETWEEN 150 AND 400 AND b BETWEEN 150 AND 400 ORDER BY ID;

-- Single shoring members: wide flange H-150 to H-400 (square or nearly so), medium and narrow flange
-- H-194 to H-600.
CREATE VIEW "支保H鋼 クエリー" AS
  SELECT h, b, wt, ft, KIND, 'H' AS Type FROM "H形鋼一覧"
  WHERE (Series = 'W' AND h BETWEEN 150 AND 400 AND b BETWEEN 150 AND 400)
     OR (Series IN ('M', 'S') AND h BETWEEN 194 AND 600)
  ORDER BY ID;

-- Double shoring members: the lease shoring sections, laid two side by side.
CREATE VIEW "支保2H鋼 クエリー" AS
  SELECT h, b, wt, ft, 'R' AS KIND, 'H' AS Type FROM "リースH形鋼一覧" ORDER BY h, b;

-- Deck main girders: square wide-flange H-300 to H-400 and the medium-flange sizes up to H-900.
CREATE VIEW "覆工主桁クエリー" AS
  SELECT h, b, wt, ft, KIND, 'H' AS Type FROM "H形鋼一覧"
  WHERE (Series = 'W' AND h = b AND h BETWEEN 300 AND 400) OR (Series = 'M' AND h BETWEEN 294 AND 900)
  ORDER BY h, b, wt, ft;

-- H-section girder supports: square wide-flange H-200 to H-400 and the medium-flange sizes up to H-600.
CREATE VIEW "覆工Ｈ鋼桁受クエリー" AS
  SELECT h, b, wt, ft, KIND, 'H' AS Type FROM "H形鋼一覧"
  WHERE (Series = 'W' AND h = b AND h BETWEEN 200 AND 400) OR (Series = 'M' AND h BETWEEN 294 AND 600)
  ORDER BY h, b, wt, ft;
