// Touches through the real page at the edges of the buttons' touch boxes, for the files that
// play each screen (touch_boxes_*.test.mjs): what a touch did is read from the console: the
// host messages (more games, whose sheet each time is closed again; the ad unit the selection
// screen sends as it opens) and the tricks' deal lines. Each tap is timed from the one before
// (the game time it landed at, which a busy page makes later than asked).
import assert from "node:assert/strict";
import { tapAt, waitForLine, waitUntilGameTime } from "./page_harness.mjs";

export const MORE = /^open-URL: Chartboost_othergames$/;
export const SELECTION = /^open-URL: ca-app-pub-/;
export const DEAL = /^ 0 ==> \d+$/;

// The boxes are the same in design units whatever the device's scale (and so the art's
// density: at 3 the page draws the 2x art).
export const SCALES = [1, 2, 3];

// Taps at game time t and waits for a line after it; gives the time the touch landed at.
export async function takes(s, t, x, y, re, what) {
  await waitUntilGameTime(s.page, t);
  const from = s.log.length;
  const landed = await tapAt(s.page, t, x, y);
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
  return landed;
}

// Taps at game time t; for half a second after, none of the lines comes. Gives the time the
// touch landed at.
export async function missesAll(s, t, x, y, what) {
  await waitUntilGameTime(s.page, t);
  const from = s.log.length;
  const landed = await tapAt(s.page, t, x, y);
  await waitUntilGameTime(s.page, landed + 0.5);
  const said = s.log.slice(from).filter((l) => MORE.test(l) || SELECTION.test(l) || DEAL.test(l));
  assert.deepEqual(said, [], `${what}: the touch at (${x}, ${y}) outside every box did something`);
  return landed;
}
