// The page's fullscreen button: a finger's size with a name, it takes the page fullscreen and
// steps aside there, comes back when the browser leaves fullscreen, and is not offered to an
// installed page.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame } from "./page_harness.mjs";

const button = (page) =>
  page.evaluate(() => {
    const b = document.getElementById("fullscreen");
    const r = b.getBoundingClientRect();
    return { hidden: b.hidden, name: b.getAttribute("aria-label"), x: r.x + r.width / 2,
             y: r.y + r.height / 2, w: r.width, h: r.height };
  });

test("the fullscreen button enters fullscreen, hides there and comes back when the browser leaves it", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base);
    const b = await button(s.page);
    assert.equal(b.hidden, false, "offered");
    assert.equal(b.name, "Full screen");
    assert.ok(b.w >= 44 && b.h >= 44, `at least 44 CSS pixels square (${b.w} x ${b.h})`);

    await s.page.tap(b.x, b.y);
    await s.page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 5000 });
    await s.page.waitForFunction(() => document.getElementById("fullscreen").hidden, null, { timeout: 5000 });

    await s.page.evaluate(() => document.exitFullscreen());
    await s.page.waitForFunction(() => !document.fullscreenElement && !document.getElementById("fullscreen").hidden,
                                 null, { timeout: 5000 });
  } finally {
    await s.close();
  }
});

test("an installed page (standalone) is offered no fullscreen button", async () => {
  const s = await startPage();
  try {
    // An installed page's window, as the browser describes it to media queries (headless
    // Chromium has no installed windows, nor an emulation of their display mode).
    await s.page.addInitScript(() => {
      const real = window.matchMedia.bind(window);
      window.matchMedia = (q) =>
        /display-mode: standalone/.test(q) ? { matches: true, media: q, addEventListener() {} } : real(q);
    });
    await openGame(s.page, s.base);
    assert.equal((await button(s.page)).hidden, true);
  } finally {
    await s.close();
  }
});
