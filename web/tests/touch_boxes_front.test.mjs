// The front screens' touch boxes through the real page: the eight touches a little beside the
// art that once did nothing now take their buttons, points 40 design units in from a box's
// edge take it, and a touch just outside a box does nothing. The screens are played in order
// on one page. (The tricks' boxes: touch_boxes_three_row and touch_boxes_grid.)
import { test } from "node:test";
import { startPage, openGame, tapAt } from "./page_harness.mjs";
import { MORE, SELECTION, SCALES, takes, missesAll } from "./touch_boxes.mjs";

for (const scale of SCALES)
test(`the front screens' buttons are taken inside their boxes and not outside, device scale ${scale}`, async () => {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=2&log=1");
    // The loading screen (Play is up from 9 s): its Play box spans x 22..222, y 75..165.
    await missesAll(s, 9.2, 226, 120, "beside the loading screen's Play");
    await takes(s, 9.8, 590 + 75 - 40, 200, MORE, "the balloons 40 in from their right edge");
    const main = await tapAt(s.page, 10.4, 22 + 40, 120);  // Play, 40 in from its left edge
    // The main screen, at rest 2 s after the touch that opened it: More's box spans
    // x 10..120, y 25..135.
    await missesAll(s, main + 2.1, 124, 80, "beside the main screen's More");
    await takes(s, main + 2.6, 115, 80, MORE, "the main screen's More at (115, 80)");
    await missesAll(s, main + 3.2, 649.6, 500, "below the rocking Play");
    const selection = await takes(s, main + 3.6, 750, 565, SELECTION, "the main screen's Play at (750, 565)");
    // The selection screen, at rest 2.5 s after.
    await missesAll(s, selection + 2.6, 124, 600, "between the selection's More and the trick buttons");
    await takes(s, selection + 3.0, 115, 600, MORE, "the selection's More at (115, 600)");
    await missesAll(s, selection + 3.6, 96.5, 101, "above HOME");
    const home = await tapAt(s.page, selection + 4.0, 96.5, 16);  // HOME at (96.5, 16)
    // On the main screen again, whose Play (at rest 2 s later) opens the selection.
    await takes(s, home + 2.2, 649.6, 564.9, SELECTION, "HOME led to the main screen");
  } finally {
    await s.close();
  }
});
