// A still screen asks the browser for nothing: on the trick selection, once its buttons have
// slid in (its trailer pulses on far outside the picture), the page runs no animation frames
// and makes no WebGL calls for seconds on end; a touch wakes it at once and the trick it
// opens starts.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  startPage, openGame, tapAt, waitUntilGameTime, waitForLine, gameSeconds, sleep, TRICK_BUTTON,
} from "./page_harness.mjs";
import { countWebGlCalls } from "./webgl_calls.mjs";

test("a still screen runs no animation frames and no WebGL calls, and a touch wakes it at once", async () => {
  const s = await startPage();
  try {
    await s.page.addInitScript(countWebGlCalls);
    await openGame(s.page, s.base, "?seed=1&log=1");
    const counts = () => s.page.evaluate(() => ({ frames: window.parlour.frames(), gl: window.__glCalls }));
    const main = await tapAt(s.page, 9.0, 122, 120);
    const selection = await tapAt(s.page, Math.max(11.1, main + 2.1), 649.56, 564.91);
    await waitUntilGameTime(s.page, selection + 3.9);
    assert.ok((await counts()).gl > 0, "the counter sees the game's drawing");
    // On a busy machine the page may still be running the frames it fell behind by, or making
    // the next screens' images ahead of need (waking ten times a second for it): the still
    // stretch starts once they are done, a whole second without a frame.
    for (let last = (await counts()).frames, quiet = 0, waited = 0; quiet < 1000; waited += 250) {
      assert.ok(waited < 30000, "the selection screen never went still");
      await sleep(250);
      const now = (await counts()).frames;
      quiet = now === last ? quiet + 250 : 0;
      last = now;
    }

    const before = await counts();
    const t0 = await gameSeconds(s.page);
    await sleep(2000);
    const after = await counts();
    assert.ok(after.frames - before.frames <= 1, `${after.frames - before.frames} frames on a still screen`);
    assert.equal(after.gl - before.gl, 0, "WebGL calls on a still screen");
    assert.ok((await gameSeconds(s.page)) - t0 > 1.5, "game time goes on meanwhile");

    // A touch on trick 1's button: frames and drawing again at once (the first frame after
    // it, watched from within the page, comes in the game time of a few frames, not when the
    // loop's sleep would have ended), and the trick deals.
    const from = s.log.length;
    const touched = await tapAt(s.page, 0, ...TRICK_BUTTON[1]);
    const woke = await s.page.evaluate((n) => new Promise((ok) => {
      const look = () => (window.parlour.frames() > n ? ok(window.parlour.gameSeconds()) : setTimeout(look, 5));
      look();
    }), after.frames);
    assert.ok(woke - touched < 1, `the first frame ${woke - touched} s after the touch`);
    await s.page.waitForFunction((n) => window.parlour.frames() >= n, after.frames + 5, { timeout: 10000 })
      .catch(() => assert.fail("no frames after the touch"));
    assert.ok((await counts()).gl > after.gl, "nothing drawn after the touch");
    await waitForLine(s.log, /^ 26 ==> \d+$/, { from });
  } finally {
    await s.close();
  }
});
