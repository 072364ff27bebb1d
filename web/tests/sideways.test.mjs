// A phone held sideways is asked to turn upright: the hint covers the whole page and the
// game waits beneath it as in a hidden tab; turned back, the game goes on where it was. A
// desktop window of any shape is never covered.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame, gameSeconds, waitUntilGameTime, sleep, PHONE } from "./page_harness.mjs";
import { performThreeRowTrick } from "./three_row_robot.mjs";
import { liveText, openGridAtItsRows, readTree, waitForTree } from "./ax_tree.mjs";

const TURNED = { width: 844, height: 390, deviceScaleFactor: 3 };

// Whether the hint covers the page: shown, over the whole viewport, and what a touch at the
// middle and at the corner with the page's controls lands on.
const hintCovers = (page) =>
  page.evaluate(() => {
    const h = document.getElementById("sideways");
    const r = h.getBoundingClientRect();
    const on = (x, y) => h.contains(document.elementFromPoint(x, y));
    return !h.hidden && r.left <= 0 && r.top <= 0 && r.right >= innerWidth && r.bottom >= innerHeight &&
           on(innerWidth / 2, innerHeight / 2) && on(innerWidth - 10, 10);
  });

test("turned sideways mid-deal the hint covers the page and game time stops; turned back the deal goes on and the trick ends on the right card", async () => {
  const s = await startPage();
  try {
    const seed = 1 + Math.floor(Math.random() * 1e6);
    await openGame(s.page, s.base, `?seed=${seed}&log=1`);
    await performThreeRowTrick(assert, s, {
      seed,
      meanwhile: async () => {
        await s.page.setViewport(TURNED);
        await s.page.waitForFunction(() => !document.getElementById("sideways").hidden, null, { timeout: 5000 });
        assert.ok(await hintCovers(s.page), "the hint covers the page");
        const stopped = await gameSeconds(s.page);
        await sleep(1000);
        assert.equal(await gameSeconds(s.page), stopped, "no game time under the hint");

        // The game's time runs again from where it stopped, not from where the hidden second
        // would have taken it: no more of it passes than the real time since the turn back.
        const turning = Date.now();
        await s.page.setViewport(PHONE);
        await s.page.waitForFunction(() => document.getElementById("sideways").hidden, null, { timeout: 5000 });
        await waitUntilGameTime(s.page, stopped + 0.5);
        const after = await gameSeconds(s.page), since = (Date.now() - turning) / 1000;
        assert.ok(after - stopped <= since + 1 / 60,
                  `the game goes on from ${stopped} s (at ${after} s, ${since} s after the turn back)`);
      },
    });
  } finally {
    await s.close();
  }
});

test("no hint on a desktop window of a phone's turned shape, nor upright, nor at 1280 x 720", async () => {
  const s = await startPage();
  try {
    const shapes = [
      { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false },
      { ...TURNED, mobile: false },  // a short window: a mouse, no touch
      { width: 390, height: 844, deviceScaleFactor: 3 },
      { width: 1024, height: 768, deviceScaleFactor: 2 },  // a tablet turned
    ];
    for (const v of shapes) {
      await s.page.setViewport(v);
      await openGame(s.page, s.base);
      const t = await gameSeconds(s.page);
      await sleep(500);
      const name = `${v.width}x${v.height}${v.mobile === false ? " without touch" : ""}`;
      assert.equal(await s.page.evaluate(() => document.getElementById("sideways").hidden), true, `${name}: no hint`);
      assert.ok((await gameSeconds(s.page)) > t, `${name}: the game runs`);
    }
  } finally {
    await s.close();
  }
});

// The keys too: the answers' digits are the page's own keys, and a digit pressed while the hint
// covered the game answered the grid's row, unseen, once the phone was upright again.
test("under the hint a digit answers nothing; upright again the same turn waits for its answer", async () => {
  const s = await startPage();
  const digit2 = async () => {
    const k = { key: "2", code: "Digit2", windowsVirtualKeyCode: 50, nativeVirtualKeyCode: 50 };
    await s.page.send("Input.dispatchKeyEvent", { type: "keyDown", ...k, text: "2" });
    await s.page.send("Input.dispatchKeyEvent", { type: "keyUp", ...k });
  };
  try {
    await openGame(s.page, s.base, "?log=1");
    await openGridAtItsRows(s.page);
    await s.page.setViewport(TURNED);
    await s.page.waitForFunction(() => !document.getElementById("sideways").hidden, null, { timeout: 5000 });
    const before = s.log.length;
    await digit2();
    await sleep(300);
    await s.page.setViewport(PHONE);
    await s.page.waitForFunction(() => document.getElementById("sideways").hidden, null, { timeout: 5000 });
    await sleep(1000);
    assert.deepEqual(s.log.slice(before).filter((l) => l.startsWith("row_number[i]")), [], "no touch");
    assert.match(liveText(await readTree(s.page)), /number of the row/, "the row still to answer");
    await digit2();
    await waitForTree(s.page, (t) => /column/.test(liveText(t)), { what: "the column's turn" });
  } finally {
    await s.close();
  }
});
