-- The Pelmarin table database (PelmarinTable.db): plain SQLite next to the executable. The catalogue rows
-- are loaded from CSV files (each row with its source) into staging tables; pelmarintable_tables.sql then
-- builds the tables and the saved queries (views) that the program reads, so every fact is kept once.

-- Staging: sheet piles and H-sections as Dovrane's catalogue holds them, so that a sheet-pile name
-- equals what Dovrane stores for the chosen pile.
CREATE TABLE "鋼矢板" (
  ID INTEGER, Name TEXT, kind TEXT, T INTEGER, w INTEGER, h INTEGER, A REAL, i REAL, Z REAL, source TEXT);
CREATE TABLE "H形鋼" (
  ID INTEGER, Type TEXT, h INTEGER, b INTEGER, WT REAL, FT REAL, A REAL, w REAL,
  iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL, lease TEXT, source TEXT);
CREATE TABLE "H形鋼ﾘｰｽ" (
  h INTEGER, b INTEGER, WT REAL, FT REAL, A REAL, w REAL,
  iy REAL, iz REAL, ry REAL, rz REAL, zy REAL, zz REAL, source TEXT);

-- Staging: JIS G 3192 channels and angles in the columns of the shared catalogue.
CREATE TABLE "溝形鋼原表" (
  designation TEXT, type_letter TEXT, H_mm INTEGER, B_mm INTEGER, t1_mm REAL, t2_mm REAL, r1_mm REAL,
  r2_mm REAL, A_cm2 REAL, W_kg_m REAL, Cx_cm REAL, Cy_cm REAL, Ix_cm4 REAL, Iy_cm4 REAL, ix_cm REAL,
  iy_cm REAL, Zx_cm3 REAL, Zy_cm3 REAL, chk_A_dev_pct_parallel_model REAL, chk_Ix_dev_pct_parallel_model REAL,
  chk_maxdev_pct_tapered_model REAL, "check" TEXT, source TEXT);
CREATE TABLE "山形鋼原表" (
  kind TEXT, designation TEXT, type_letter TEXT, A_leg_mm INTEGER, B_leg_mm INTEGER, t_mm REAL,
  r1_mm REAL, r2_mm REAL, A_cm2 REAL, W_kg_m REAL, Cx_cm REAL, Cy_cm REAL, Ix_cm4 REAL, Iy_cm4 REAL,
  Iu_max_cm4 REAL, Iv_min_cm4 REAL, ix_cm REAL, iy_cm REAL, iu_cm REAL, iv_min_cm REAL, tan_alpha REAL,
  Zx_cm3 REAL, Zy_cm3 REAL, ref_maxdev_pct REAL, "check" TEXT, source TEXT);

CREATE TABLE "覆工板" (FkID INTEGER, Length INTEGER, Breadth INTEGER, Thickness INTEGER);

CREATE TABLE "用紙サイズ" (
  Name TEXT, Height REAL, Width REAL, LeftMargin REAL, RightMargin REAL, BottomMargin REAL, TopMargin REAL);
