// The grid trick's touch boxes through the real page: a row disc and Shuffle are taken a
// little beside their art, and a touch just outside the disc does nothing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame, goToTrick, tapAt, waitForLine, gameSeconds } from "./page_harness.mjs";
import { DEAL, SCALES, takes, missesAll } from "./touch_boxes.mjs";

for (const scale of SCALES)
test(`the grid trick's row disc and Shuffle are taken beside their art, device scale ${scale}`, async () => {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=4&log=1");
    const entered = await goToTrick(s.page, 3);
    await waitForLine(s.log, DEAL);
    const t = entered + 7.0;  // the row stage is open
    await missesAll(s, t, 78, 680.7, "right of the row 2 disc");
    const row = await tapAt(s.page, t + 0.4, 54.6, 680.7);  // row 2 at (54.6, 680.7)
    const column = await tapAt(s.page, row + 0.6, 134.41, 196.52);  // column 1
    const show = await tapAt(s.page, column + 0.9, 457.88, 64.73);  // Show, risen once both were answered
    // Shuffle rises only after the reveal, which needs the row disc's answer: a new deal.
    await takes(s, show + 1.3, 385, 65.7, DEAL, "Shuffle at (385, 65.7) after the row disc at (54.6, 680.7)");
    assert.ok((await gameSeconds(s.page)) > t + 3.2);
  } finally {
    await s.close();
  }
});
