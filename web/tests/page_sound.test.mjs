// The page as a player meets it: the tab keeps the page's title while the game plays, and the
// sound button mutes and unmutes the game (as M does, which the button follows), remembered
// by the browser for the next visit.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { startPage, openGame, tapAt, waitUntilGameTime, pageDir } from "./page_harness.mjs";

test("the tab keeps the page's own title while the game plays", async () => {
  const s = await startPage();
  try {
    const title = /<title>([^<]+)<\/title>/.exec(readFileSync(join(pageDir, "parlour.html"), "utf8"))[1];
    assert.match(title, /^parlour: /);
    await openGame(s.page, s.base);
    await waitUntilGameTime(s.page, 5.0);
    assert.equal(await s.page.evaluate(() => document.title), title);
  } finally {
    await s.close();
  }
});

test("the sound button mutes and unmutes the game, follows the M key, and is remembered across a reload", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base);
    // What the player sees and what SDL_mixer plays at (its master volume, 0 to 128; -1 with no
    // audio device open, which is silence too).
    const state = () =>
      s.page.evaluate(() => ({
        pressed: document.getElementById("sound").getAttribute("aria-pressed"),
        volume: Module._parlour_mixer_volume(),
        kept: localStorage.getItem("parlour.muted"),
      }));
    const button = await s.page.evaluate(() => {
      const b = document.getElementById("sound");
      const r = b.getBoundingClientRect();
      return { name: b.getAttribute("aria-label"), x: r.x + r.width / 2, y: r.y + r.height / 2,
               w: r.width, h: r.height };
    });
    assert.ok(button.name, "the button has a name");
    assert.ok(button.w >= 44 && button.h >= 44, `a finger's size: ${button.w} x ${button.h}`);
    const silent = (st) => st.volume <= 0;
    assert.equal((await state()).pressed, "false");
    assert.ok(!silent(await state()), "sound on at the first visit");

    await s.page.tap(button.x, button.y);
    await s.page.waitForFunction(() => document.getElementById("sound").getAttribute("aria-pressed") === "true");
    let st = await state();
    assert.ok(silent(st), `muted by the button: volume ${st.volume}`);
    assert.equal(st.kept, "1");

    // M, as on a desktop: the game's own mute, and the button shows it.
    await tapAt(s.page, 9.0, 122, 120);  // a touch: keys go to the game from here
    await s.page.pressKey("m", "KeyM", 77);
    await s.page.waitForFunction(() => document.getElementById("sound").getAttribute("aria-pressed") === "false");
    st = await state();
    assert.equal(st.volume, 128, "M brought the sound back");
    assert.equal(st.kept, "0");

    await s.page.tap(button.x, button.y);
    await s.page.waitForFunction(() => document.getElementById("sound").getAttribute("aria-pressed") === "true");

    // The next visit starts silent, with the button pressed, and stays so past the first touch.
    await openGame(s.page, s.base);
    assert.equal((await state()).pressed, "true");
    await tapAt(s.page, 9.0, 122, 120);
    st = await state();
    assert.ok(silent(st), `still muted after a reload: volume ${st.volume}`);
    assert.equal(st.pressed, "true");
  } finally {
    await s.close();
  }
});
