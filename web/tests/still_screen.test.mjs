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
    await tapAt(s.page, 9.0, 122, 120);
    await tapAt(s.page, 11.1, 649.56, 564.91);
    await waitUntilGameTime(s.page, 15.0);
    assert.ok((await counts()).gl > 0, "the counter sees the game's drawing");
    // On a busy machine the page may still be running the frames it fell behind by: the still
    // stretch starts once they are done (a quarter of a second without one, within ten).
    for (let last = (await counts()).frames, waited = 0; waited < 10000; waited += 250) {
      await sleep(250);
      const now = (await counts()).frames;
      if (now === last) break;
      last = now;
    }

    const before = await counts();
    const t0 = await gameSeconds(s.page);
    await sleep(2000);
    const after = await counts();
    assert.ok(after.frames - before.frames <= 1, `${after.frames - before.frames} frames on a still screen`);
    assert.equal(after.gl - before.gl, 0, "WebGL calls on a still screen");
    assert.ok((await gameSeconds(s.page)) - t0 > 1.5, "game time goes on meanwhile");

    // A touch on trick 1's button: frames and drawing again, and the trick deals.
    const from = s.log.length;
    await tapAt(s.page, 0, ...TRICK_BUTTON[1]);
    await sleep(300);
    const woken = await counts();
    assert.ok(woken.frames - after.frames >= 5, "no frames after the touch");
    assert.ok(woken.gl > after.gl, "nothing drawn after the touch");
    await waitForLine(s.log, /^ 26 ==> \d+$/, { from });
  } finally {
    await s.close();
  }
});
