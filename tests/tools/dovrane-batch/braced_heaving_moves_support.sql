-- Over the stability example: the slip-circle check of the expressway standard, whose cohesion grows with
-- depth, in the soft clay below the excavation, so that it moves the virtual support of the last stage.
UPDATE "安定条件データ" SET HEAV = 3, HvA = 1, HvB = 10, HvFs = 1.2, HvAntiF = 0, BoilID = 1;
