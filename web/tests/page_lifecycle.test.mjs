// The page as a phone app: the host message hook, the browser's back as the back key, a
// hidden tab as the background, and the back key on the main screen leaving the page.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  startPage, openGame, goToTrick, tapAt, waitForLine, gameSeconds, sleep, pagePoint, TRICK_BUTTON,
} from "./page_harness.mjs";

const AD_UNIT = /^ca-app-pub-/;

test("the ad unit id reaches the page's hook at each entry to the trick selection, and history back from a trick gives a fresh main screen", async () => {
  const s = await startPage();
  try {
    // An embedding page's own hook, set before the game's script runs.
    await s.page.addInitScript(() => {
      window.__received = [];
      window.parlour = { openUrl: (text) => window.__received.push(text) };
    });
    await openGame(s.page, s.base, "?log=1");
    const received = () => s.page.evaluate(() => window.__received.slice());
    await goToTrick(s.page, 3);
    await waitForLine(s.log, /^ 15 ==> \d+$/);
    const once = await received();
    assert.equal(once.length, 1, `one message on entering the selection: ${once}`);
    assert.match(once[0], AD_UNIT);
    assert.ok(!s.log.some((l) => l.startsWith("open-URL:")), "the replaced hook took it, not the console");

    // The browser's back in the trick: the game's back key, a fresh main screen.
    const before = s.log.length;
    await s.page.goBack();
    await sleep(100);
    const t = await gameSeconds(s.page);
    assert.equal(new URL(await s.page.url()).pathname, "/parlour.html", "still on the page");
    // The main screen's Play slides in again; pressed, it opens the selection once more.
    await tapAt(s.page, t + 2.2, 649.56, 564.91);
    await tapAt(s.page, t + 5.0, ...TRICK_BUTTON[3]);
    await waitForLine(s.log, /^ 15 ==> \d+$/, { from: before });
    const twice = await received();
    assert.equal(twice.length, 2, `a second message on entering the selection again: ${twice}`);
    assert.match(twice[1], AD_UNIT);

    // And the back key there once more: the guard entry is back in place each time.
    await s.page.goBack();
    await sleep(300);
    assert.equal(new URL(await s.page.url()).pathname, "/parlour.html");
  } finally {
    await s.close();
  }
});

test("the music starts at the first touch; a hidden tab ends a held touch and stops the frame loop, a shown one resumes it; without a hook the messages go to the console", async () => {
  const s = await startPage();
  try {
    // Phones' browsers refuse sound before a gesture (headless Chromium does not, whatever its
    // autoplay setting): every audio context starts suspended here, as it would there.
    await s.page.addInitScript(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          this.suspend();
        }
      };
    });
    await openGame(s.page, s.base, "?log=1");
    // The music waits for the first touch.
    const audio = () => s.page.evaluate(() => window.Module.SDL2 && Module.SDL2.audioContext &&
                                              Module.SDL2.audioContext.state);
    assert.equal(await audio(), "suspended", "no sound before the first touch");
    await tapAt(s.page, 9.0, 122, 120);  // the main screen's animations keep the frames busy
    await s.page.waitForFunction(() => Module.SDL2.audioContext.state === "running");
    const setHidden = (hidden) =>
      s.page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", {
          configurable: true, get: () => (h ? "hidden" : "visible"),
        });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    const frames = () => s.page.evaluate(() => window.parlour.frames());

    // A finger held on the screen as the tab hides: the game gets that touch's end.
    const held = pagePoint(s.page.viewportSize(), 300, 300);
    await s.page.touch("touchStart", held.x, held.y);
    await sleep(200);
    const beforeHide = s.log.length;
    await setHidden(true);
    await waitForLine(s.log, /^x= (29\d|30\d)\.\d+  y = (29\d|30\d)\.\d+$/, { from: beforeHide, timeout: 3000 });
    const hiddenFrames = await frames();
    const hiddenTime = await gameSeconds(s.page);
    await sleep(1000);
    assert.equal(await frames(), hiddenFrames, "no frames while hidden");
    assert.equal(await gameSeconds(s.page), hiddenTime, "no game time while hidden");

    const shown = Date.now();
    await setHidden(false);
    await s.page.touch("touchEnd", held.x, held.y);
    await s.page.waitForFunction((n) => window.parlour.frames() > n, hiddenFrames + 5, { timeout: 10000 })
      .catch(() => assert.fail("no frames again once shown"));
    // No stall catch-up: the game resumes where it stopped, no more game time passing than the
    // real time since it was shown.
    const resumed = (await gameSeconds(s.page)) - hiddenTime, since = (Date.now() - shown) / 1000;
    assert.ok(resumed <= since + 1 / 60, `${resumed} s of game time ${since} s after it was shown`);

    await tapAt(s.page, (await gameSeconds(s.page)) + 2.0, 649.56, 564.91);
    await waitForLine(s.log, /^open-URL: ca-app-pub-/);
  } finally {
    await s.close();
  }
});

test("the back key on the main screen ends the game and leaves the page", async () => {
  const s = await startPage();
  try {
    await s.page.goto("about:blank");
    await openGame(s.page, s.base);
    await tapAt(s.page, 9.0, 122, 120);
    await tapAt(s.page, 10.0, 2, 1022);  // a touch: keys go to the game from here
    await s.page.pressKey("Escape", "Escape", 27);
    const end = Date.now() + 10000;
    while ((await s.page.url()) !== "about:blank" && Date.now() < end) await sleep(50);
    assert.equal(await s.page.url(), "about:blank", "the page went back in the history");
  } finally {
    await s.close();
  }
});

test("a bad option in the address gives one clear message and starts nothing", async () => {
  const s = await startPage();
  // The address as typed, decoded by the browser: an encoded key is the key, "+" a space.
  const cases = [
    ["?seed=seven", "parlour: seed needs a whole number from 0 to 18446744073709551615, got 'seven'"],
    ["?seed=4%00", "parlour: seed needs a whole number from 0 to 18446744073709551615, got '4?'"],
    ["?ref=%ZZ%&seed=%31+", "parlour: seed needs a whole number from 0 to 18446744073709551615, got '1 '"],
    ["?s%65ed=4&utm_source=x&seed=5", "parlour: seed is given more than once; give it once"],
  ];
  try {
    for (const [query, message] of cases) {
      await s.page.goto(`${s.base}/parlour.html${query}`);
      await s.page.waitForFunction(() => document.getElementById("message").textContent.includes("seed"));
      const shown = await s.page.evaluate(() => document.getElementById("message").textContent);
      assert.equal(shown, message, query);
    }
    await sleep(500);
    assert.equal(await s.page.evaluate(() => window.parlour.frames()), -1, "no frame loop");
  } finally {
    await s.close();
  }
});
