// Touches through the real page at the edges of the buttons' touch boxes: the eight touches a
// little beside the art that once did nothing now take their buttons, points 40 design units
// in from a box's edge take it, and a touch just outside a box does nothing. Each screen is
// played in order on one page, and what a touch did is read from the console: the host
// messages (more games, whose sheet each time is closed again; the ad unit the selection
// screen sends as it opens) and the tricks' deal lines.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame, goToTrick, tapAt, waitForLine, waitUntilGameTime, gameSeconds, sleep } from "./page_harness.mjs";

const MORE = /^open-URL: Chartboost_othergames$/;
const SELECTION = /^open-URL: ca-app-pub-/;
const DEAL = /^ 0 ==> \d+$/;

// Taps at game time t and waits for a line after it.
async function takes(s, t, x, y, re, what) {
  await waitUntilGameTime(s.page, t);
  const from = s.log.length;
  await tapAt(s.page, t, x, y);
  await waitForLine(s.log, re, { from, timeout: 8000 }).catch(() => {
    throw new Error(`${what}: the touch at (${x}, ${y}) did not take it`);
  });
  // More opens how the tricks work over the game, which waits beneath: closed, as a player
  // would, it goes on.
  if (re === MORE) {
    await s.page.waitForFunction(() => document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
    await s.page.pressKey("Escape", "Escape", 27);
    await s.page.waitForFunction(() => !document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
  }
}
// Taps at game time t; for half a second after, none of the lines comes.
async function missesAll(s, t, x, y, what) {
  await waitUntilGameTime(s.page, t);
  const from = s.log.length;
  await tapAt(s.page, t, x, y);
  await waitUntilGameTime(s.page, t + 0.5);
  const said = s.log.slice(from).filter((l) => MORE.test(l) || SELECTION.test(l) || DEAL.test(l));
  assert.deepEqual(said, [], `${what}: the touch at (${x}, ${y}) outside every box did something`);
}

// The boxes are the same in design units whatever the device's scale (and so the art's
// density: at 3 the page draws the 2x art).
const SCALES = [1, 2, 3];

for (const scale of SCALES)
test(`the front screens' buttons are taken inside their boxes and not outside, device scale ${scale}`, async () => {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=2&log=1");
    // The loading screen (Play is up from 9 s): its Play box spans x 22..222, y 75..165.
    await missesAll(s, 9.2, 226, 120, "beside the loading screen's Play");
    await takes(s, 9.8, 590 + 75 - 40, 200, MORE, "the balloons 40 in from their right edge");
    await tapAt(s.page, 10.4, 22 + 40, 120);  // Play, 40 in from its left edge
    // The main screen from 10.4 s, at rest 2 s later: More's box spans x 10..120, y 25..135.
    await missesAll(s, 12.5, 124, 80, "beside the main screen's More");
    await takes(s, 13.0, 115, 80, MORE, "the main screen's More at (115, 80)");
    await missesAll(s, 13.6, 649.6, 500, "below the rocking Play");
    await takes(s, 14.0, 750, 565, SELECTION, "the main screen's Play at (750, 565)");
    // The selection screen from 14 s, at rest 2.5 s later.
    await missesAll(s, 16.6, 124, 600, "between the selection's More and the trick buttons");
    await takes(s, 17.0, 115, 600, MORE, "the selection's More at (115, 600)");
    await missesAll(s, 17.6, 96.5, 101, "above HOME");
    await tapAt(s.page, 18.0, 96.5, 16);  // HOME at (96.5, 16)
    // On the main screen again, whose Play (at rest 2 s later) opens the selection.
    await takes(s, 20.2, 649.6, 564.9, SELECTION, "HOME led to the main screen");
  } finally {
    await s.close();
  }
});

for (const scale of SCALES)
test(`the three-row trick's row and restart buttons are taken beside their art, device scale ${scale}`, async () => {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=3&log=1");
    const entered = await goToTrick(s.page, 1);
    await waitForLine(s.log, DEAL);
    const up = entered + 9.5;  // the row buttons have risen
    await missesAll(s, up, 387, 93, "above the row 2 button");
    // Row 2 at (387, 8) in each of the three turns: the third answer reveals, and the model
    // writes its reveal marker.
    await tapAt(s.page, up + 0.6, 387, 8);
    await tapAt(s.page, up + 0.6 + 5.7, 387, 8);
    await takes(s, up + 0.6 + 11.4, 387, 8, /^\d{4,}$/, "a row button at (387, 8)");
    await missesAll(s, up + 13.0, 606, 156.6, "left of the restart button");
    await takes(s, up + 13.6, 757, 156.6, DEAL, "the restart button at (757, 156.6)");
  } finally {
    await s.close();
  }
});

for (const scale of SCALES)
test(`the grid trick's row disc and Shuffle are taken beside their art, device scale ${scale}`, async () => {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=4&log=1");
    const entered = await goToTrick(s.page, 3);
    await waitForLine(s.log, DEAL);
    const t = entered + 7.0;  // the row stage is open
    await missesAll(s, t, 78, 680.7, "right of the row 2 disc");
    await tapAt(s.page, t + 0.4, 54.6, 680.7);  // row 2 at (54.6, 680.7)
    await tapAt(s.page, t + 1.0, 134.41, 196.52);  // column 1
    await tapAt(s.page, t + 1.9, 457.88, 64.73);  // Show, risen once both were answered
    // Shuffle rises only after the reveal, which needs the row disc's answer: a new deal.
    await takes(s, t + 3.2, 385, 65.7, DEAL, "Shuffle at (385, 65.7) after the row disc at (54.6, 680.7)");
    assert.ok((await gameSeconds(s.page)) > t + 3.2);
  } finally {
    await s.close();
  }
});
