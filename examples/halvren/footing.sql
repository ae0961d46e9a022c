-- Applied over oval.sql: the same shaft with what the other examples leave off: the reduced allowable
-- bending stress of vertical beams and wales, the plate-alone stresses beside the reinforced ones, both unit
-- systems in the report and the lowest level supported on foundation concrete (σca 7.0 N/mm²). Heavier soil
-- (γ 20, K 0.9) and a deepest zone of thin plates without rings: that zone's plate stress and pressure
-- exceed their allowables, so the run ends with the failure picture and red values.

UPDATE "初期データ" SET TITL = '△△地区送水管工事 到達立坑';
UPDATE "荷重データ" SET Gamma = 20, DoatK = 0.9, ConSjF = 1, sgca = 7.0;
UPDATE "オプション設定" SET SgaDown = 1, CalPltOnly = 1, BothUnit = 1;

UPDATE "プレート種別" SET ptt = 2.7, Hky_tp = '', Hky_H = 0, Hky_b = 0, Hky_wt = 0, Hky_ft = 0, Pich = 0
  WHERE PtLoc = 9.5;

-- The second level's wale is H-350 so that it passes; the lowest level stands on the foundation concrete
-- (0.3 + 0.2 m thick), so it stays above 8.85.
UPDATE "支保工段データ" SET HR_H = 350, HR_B = 350, HR_wt = 120, HR_ft = 190 WHERE Depth = 5.5;
UPDATE "支保工段データ" SET Depth = 8.5 WHERE Depth = 9.35;
