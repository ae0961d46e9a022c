-- The eight member tables of DovrBuzai, made from the staging tables, and the per-series lists of the
-- member window as views. Raw IDs: sheet piles and H-sections are numbered on their own, below 1000; a
-- section keeps its ID in every table, so a choice survives a change of table (raw and lease, say).

CREATE TABLE "鋼矢板自立用" (
  ID INTEGER, Name TEXT, kind TEXT, T INTEGER, w INTEGER, h INTEGER, A REAL, i REAL, Z REAL, source TEXT);
CREATE TABLE "鋼矢板普通用" (
  ID INTEGER, Name TEXT, kind TEXT, T INTEGER, w INTEGER, h INTEGER, A REAL, i REAL, Z REAL, source TEXT);
CREATE TABLE "H鋼親杭" (
  ID INTEGER, h INTEGER, b INTEGER, WT REAL, FT REAL, iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL,
  A REAL, w REAL, kind TEXT, Type TEXT, source TEXT);
CREATE TABLE "H鋼SMW" (
  ID INTEGER, h INTEGER, b INTEGER, WT REAL, FT REAL, iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL,
  A REAL, w REAL, kind TEXT, Type TEXT, source TEXT);
CREATE TABLE "H鋼支保生材用" (
  ID INTEGER, h INTEGER, b INTEGER, WT REAL, FT REAL, iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL,
  A REAL, w REAL, kind TEXT, Type TEXT, source TEXT);
CREATE TABLE "H鋼支保リース用" (
  ID INTEGER, h INTEGER, b INTEGER, WT REAL, FT REAL, iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL,
  A REAL, w REAL, kind TEXT, Type TEXT, source TEXT);
CREATE TABLE "SMW芯材選定表" (
  SakkouKei INTEGER, ID INTEGER,
  "Ippan-Ordinary" REAL, "Ippan-Vibro" REAL, "senko-Ordinary" REAL, "senko-Vibro" REAL, source TEXT);

-- Every sheet pile for self-supporting walls (and braced ones when light-gauge piles are allowed);
-- the ordinary table leaves the light-gauge (L) piles out.
INSERT INTO "鋼矢板自立用" SELECT ID, Name, kind, T, w, h, A, i, Z, source FROM "鋼矢板" ORDER BY ID;
INSERT INTO "鋼矢板普通用"
  SELECT ID, Name, kind, T, w, h, A, i, Z, source FROM "鋼矢板" WHERE kind <> 'L' ORDER BY ID;

-- Soldier piles: the wide-flange sizes H-150 to H-400 that are rolled square or nearly so.
INSERT INTO "H鋼親杭"
  SELECT ID, h, b, WT, FT, iy, iz, ry, rz, zy, zz, A, w, CASE lease WHEN 'Y' THEN 'R' ELSE '' END, Type, source
  FROM "H形鋼" WHERE Type = 'W' AND h BETWEEN 150 AND 400 AND b BETWEEN 150 AND 400 ORDER BY ID;

-- SMW cores: the sections that the insertable-core table lists.
INSERT INTO "H鋼SMW"
  SELECT ID, h, b, WT, FT, iy, iz, ry, rz, zy, zz, A, w, '', Type, source FROM "H形鋼" AS s
  WHERE EXISTS (SELECT 1 FROM "SMW芯材" AS c
                WHERE c.h = s.h AND c.b = s.b AND c.WT = s.WT AND c.FT = s.FT) ORDER BY ID;

-- Raw support members: wide flange H-150 to H-400 (square or nearly so), medium and narrow flange
-- H-200 to H-600. The lease-capable sizes are marked R.
INSERT INTO "H鋼支保生材用"
  SELECT ID, h, b, WT, FT, iy, iz, ry, rz, zy, zz, A, w, CASE lease WHEN 'Y' THEN 'R' ELSE '' END, Type, source
  FROM "H形鋼"
  WHERE (Type = 'W' AND h BETWEEN 150 AND 400 AND b BETWEEN 150 AND 400)
     OR (Type IN ('M', 'S') AND h BETWEEN 194 AND 600)
  ORDER BY ID;

-- Lease members keep the ID of the rolled section of the same sizes.
INSERT INTO "H鋼支保リース用"
  SELECT s.ID, l.h, l.b, l.WT, l.FT, l.iy, l.iz, l.ry, l.rz, l.zy, l.zz, l.A, l.w, 'R', 'W', l.source
  FROM "H形鋼ﾘｰｽ" AS l JOIN "H形鋼" AS s ON s.h = l.h AND s.b = l.b AND s.WT = l.WT AND s.FT = l.FT
  ORDER BY s.ID;

INSERT INTO "SMW芯材選定表"
  SELECT c.SakkouKei, s.ID, c."Ippan-Ordinary", c."Ippan-Vibro", c."senko-Ordinary", c."senko-Vibro", c.source
  FROM "SMW芯材" AS c JOIN "H形鋼" AS s ON s.h = c.h AND s.b = c.b AND s.WT = c.WT AND s.FT = c.FT
  ORDER BY c.SakkouKei, s.ID;

DROP TABLE "H形鋼";
DROP TABLE "H形鋼ﾘｰｽ";
DROP TABLE "鋼矢板";
DROP TABLE "SMW芯材";

-- The highest raw IDs (bounds of the member window's order table) and the lists of one series.
CREATE VIEW "鋼矢板最大ID" AS SELECT MAX(ID) AS MaxNumb FROM "鋼矢板自立用";
CREATE VIEW "H鋼最大ID" AS
  SELECT MAX(ID) AS MaxNumb FROM (
    SELECT ID FROM "H鋼親杭" UNION ALL SELECT ID FROM "H鋼SMW" UNION ALL SELECT ID FROM "H鋼支保生材用"
    UNION ALL SELECT ID FROM "H鋼支保リース用");
CREATE VIEW "鋼矢板FSP" AS SELECT * FROM "鋼矢板自立用" WHERE kind = 'F' ORDER BY ID;
CREATE VIEW "鋼矢板NSP" AS SELECT * FROM "鋼矢板自立用" WHERE kind = 'N' ORDER BY ID;
CREATE VIEW "鋼矢板LSP" AS SELECT * FROM "鋼矢板自立用" WHERE kind = 'L' ORDER BY ID;
CREATE VIEW "H鋼SMW広幅" AS SELECT * FROM "H鋼SMW" WHERE Type = 'W' ORDER BY ID;
CREATE VIEW "H鋼SMW中幅" AS SELECT * FROM "H鋼SMW" WHERE Type = 'M' ORDER BY ID;
CREATE VIEW "H鋼SMW細幅" AS SELECT * FROM "H鋼SMW" WHERE Type = 'S' ORDER BY ID;
CREATE VIEW "H鋼支保広幅生材" AS SELECT * FROM "H鋼支保生材用" WHERE Type = 'W' ORDER BY ID;
CREATE VIEW "H鋼支保広幅リース" AS SELECT * FROM "H鋼支保リース用" WHERE Type = 'W' ORDER BY ID;
CREATE VIEW "H鋼支保中幅" AS SELECT * FROM "H鋼支保生材用" WHERE Type = 'M' ORDER BY ID;
CREATE VIEW "H鋼支保細幅" AS SELECT * FROM "H鋼支保生材用" WHERE Type = 'S' ORDER BY ID;
