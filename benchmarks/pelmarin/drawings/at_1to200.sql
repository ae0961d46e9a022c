-- The sheet drawn at 1:200, the scale the batch tool's timing holds against the oval example.
UPDATE "オプション設定" SET ScaleMain = 200;
