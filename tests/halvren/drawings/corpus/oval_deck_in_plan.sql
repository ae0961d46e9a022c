-- The oval example with its deck drawn over the right half of the plan rather than on a deck plan of its
-- own: the foundation strips' label stands in the plan beside the lining plate's.

UPDATE "オプション設定" SET FukkoDraw = 2;
