// The three-row trick's touch boxes through the real page: its row buttons and its restart
// button are taken a little beside their art, and a touch just outside does nothing.
import { test } from "node:test";
import { startPage, openGame, goToTrick, tapAt, waitForLine } from "./page_harness.mjs";
import { DEAL, SCALES, takes, missesAll } from "./touch_boxes.mjs";

for (const scale of SCALES)
test(`the three-row trick's row and restart buttons are taken beside their art, device scale ${scale}`, async () => {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=3&log=1");
    const entered = await goToTrick(s.page, 1);
    await waitForLine(s.log, DEAL);
    const up = entered + 9.5;  // the row buttons have risen
    await missesAll(s, up, 387, 93, "above the row 2 button");
    // Row 2 at (387, 8) in each of the three turns (the next turn's buttons are up 5.2 s after
    // an answer): the third answer reveals, and the model writes its reveal marker.
    const first = await tapAt(s.page, up + 0.6, 387, 8);
    const second = await tapAt(s.page, first + 5.7, 387, 8);
    const third = await takes(s, second + 5.7, 387, 8, /^\d{4,}$/, "a row button at (387, 8)");
    await missesAll(s, third + 1.0, 606, 156.6, "left of the restart button");
    await takes(s, third + 1.6, 757, 156.6, DEAL, "the restart button at (757, 156.6)");
  } finally {
    await s.close();
  }
});
