-- A design that fails, kept to show how the report says so: the sheet-pile example with the lightest
-- sheet piles and supports the automatic choice offers. Type II sheet piles carry the moment but move 11 cm
-- against 5 cm and are below the standard's minimum section for this depth.
UPDATE "初期データ" SET Title = '下水管渠布設工 発進立坑（鋼矢板・切梁２段）不合格例 ';
UPDATE "部材データ" SET DdSelType = 1, DdSelNmb = ' ', KrSelType = 1, KrSelNmb = ' ', HiSelType = 1, HiSelNmb = ' ';
