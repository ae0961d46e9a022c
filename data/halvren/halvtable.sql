-- The Halvren catalogue (HalvTable.db): plain SQLite next to the executable. The rows of the fixed
-- catalogues come from catalogue/*.csv (each with its source); the size tables start with the usual
-- shaft sizes and grow with every saved project.

CREATE TABLE "許容応力度" (Plate REAL, HBeam REAL, Concrete REAL);

CREATE TABLE "プレート" (Thickness REAL, aa REAL, zz REAL, ii REAL, BoltEdge REAL, Breadth REAL);

CREATE TABLE "覆工板" (FkID INTEGER, Length INTEGER, Breadth INTEGER, Thickness INTEGER);

CREATE TABLE "用紙サイズ" (
  Name TEXT, Height REAL, Width REAL, LeftMargin REAL, RightMargin REAL, BottomMargin REAL, TopMargin REAL);

CREATE TABLE "円形半径" (Size INTEGER, Pattern TEXT);
CREATE TABLE "小判型短径" (Size INTEGER);
CREATE TABLE "小判型長径" (Tankei INTEGER, Choukei INTEGER, PatternA TEXT, PatternB TEXT);

-- Circular shafts are laid out in curved pitches of π/20 m, so diameters go in steps of 0.05 m; the
-- list offers the half-metre sizes to begin with.
INSERT INTO "円形半径" (Size) VALUES
  (1500), (2000), (2500), (3000), (3500), (4000), (4500), (5000), (5500), (6000);
INSERT INTO "小判型短径" (Size) VALUES
  (1500), (2000), (2500), (3000), (3500), (4000), (4500), (5000);

-- JIS G 3192 H-sections (Series W, M, S) and the lease shoring sections.
CREATE TABLE "H形鋼" (
  Series TEXT, h INTEGER, b INTEGER, wt REAL, ft REAL, A REAL, w REAL, iy REAL, rz REAL, zy REAL);
CREATE TABLE "H形鋼ﾘｰｽ" (
  h INTEGER, b INTEGER, wt REAL, ft REAL, A REAL, w REAL, iy REAL, rz REAL, zy REAL);

-- Wales, struts and vertical beams of raw material: the square wide-flange sizes H-150 to H-400.
CREATE VIEW "H鋼生材用クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, '' AS KIND, 'H' AS Type FROM "H形鋼"
  WHERE Series = 'W' AND h = b AND h BETWEEN 150 AND 400 ORDER BY h, b, wt, ft;
CREATE VIEW "縦梁生材用クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, '' AS KIND, 'H' AS Type FROM "H形鋼"
  WHERE Series = 'W' AND h = b AND h BETWEEN 150 AND 400 ORDER BY h, b, wt, ft;

-- Lease material: every lease section is marked R.
CREATE VIEW "H鋼ﾘｰｽ用クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, 'R' AS KIND, 'H' AS Type FROM "H形鋼ﾘｰｽ" ORDER BY h, b;
CREATE VIEW "縦梁ﾘｰｽ用クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, 'R' AS KIND, 'H' AS Type FROM "H形鋼ﾘｰｽ" ORDER BY h, b;

-- Reinforcement rings of the lining: the small square wide-flange sizes.
CREATE VIEW "補強材クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, '' AS KIND, 'H' AS Type FROM "H形鋼"
  WHERE Series = 'W' AND h = b AND h BETWEEN 100 AND 200 ORDER BY h, b, wt, ft;

-- Deck main girders: square wide-flange H-300 to H-400 and the medium-flange sizes up to H-900.
CREATE VIEW "覆工主桁クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, '' AS KIND, 'H' AS Type FROM "H形鋼"
  WHERE (Series = 'W' AND h = b AND h BETWEEN 300 AND 400) OR (Series = 'M' AND h BETWEEN 294 AND 900)
  ORDER BY h, b, wt, ft;

-- Girder supports: square wide-flange H-200 to H-400 and the medium-flange sizes up to H-600.
CREATE VIEW "覆工受桁クエリー" AS
  SELECT h, b, wt, ft, A, w, iy, rz, zy, '' AS KIND, 'H' AS Type FROM "H形鋼"
  WHERE (Series = 'W' AND h = b AND h BETWEEN 200 AND 400) OR (Series = 'M' AND h BETWEEN 294 AND 600)
  ORDER BY h, b, wt, ft;
