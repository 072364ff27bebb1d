// More opens how the tricks work in a sheet over the game, on each of the three screens that
// have it; Escape, the back key and the close button close it, and the game, which waited
// beneath, goes on (the back key and Escape never reach it). Offline it opens all the same, and
// an embedding page's hook may take the message instead.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { startPage, openGame, tapAt, gameSeconds, sleep, repoRoot, waitUntilGameTime } from "./page_harness.mjs";

const HEADINGS = readFileSync(join(repoRoot, "docs", "tricks.md"), "utf8")
  .split("\n").filter((l) => l.startsWith("## ")).map((l) => l.substring(3));

const sheetOpen = (page) => page.evaluate(() => document.getElementById("tricks-sheet").open);
// The sheet's headings once its page has loaded, and whether its pictures came.
const sheetShows = (page) =>
  page.waitForFunction(() => {
    const d = document.querySelector("#tricks-sheet iframe").contentDocument;
    if (!d || d.readyState !== "complete" || !d.getElementById("tricks")) return false;
    const h = [...d.querySelectorAll("h2")].map((e) => e.textContent);
    const pictures = d ? [...d.querySelectorAll("img")] : [];
    return h && h.length && pictures.every((i) => i.complete && i.naturalWidth > 0) &&
           { headings: h, pictures: pictures.length };
  }, null, { timeout: 10000 });

async function openAndCheck(s, at, x, y, where) {
  await tapAt(s.page, at, x, y);
  await s.page.waitForFunction(() => document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
  const shown = await sheetShows(s.page);
  assert.deepEqual(shown.headings, HEADINGS, `${where}: the tricks' headings`);
  assert.equal(shown.pictures, 6, `${where}: the pictures`);
  const stopped = await gameSeconds(s.page);
  await sleep(400);
  assert.equal(await gameSeconds(s.page), stopped, `${where}: the game waits beneath`);
  return stopped;
}
async function goesOn(s, stopped, where) {
  assert.equal(await sheetOpen(s.page), false, `${where}: closed`);
  await sleep(400);
  const t = await gameSeconds(s.page);
  assert.ok(t > stopped && t - stopped < 0.75, `${where}: the game goes on from ${stopped} s (${t} s)`);
  assert.equal(new URL(await s.page.url()).pathname, "/parlour.html", `${where}: still on the page`);
  return t;
}

test("More on the loading, main and selection screens opens the sheet; Escape, the back key and its button close it and the game goes on", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base, "?log=1");
    // The loading screen's balloons; Escape closes the sheet.
    let stopped = await openAndCheck(s, 10.0, 590, 200, "loading");
    await s.page.pressKey("Escape", "Escape", 27);
    await s.page.waitForFunction(() => !document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
    let t = await goesOn(s, stopped, "loading");

    // The main screen's More; the back key closes the sheet (on this screen it would end the
    // game if it reached it).
    await tapAt(s.page, t + 0.1, 122, 120);
    const main = await gameSeconds(s.page);
    stopped = await openAndCheck(s, main + 2.0, 65, 80, "main");
    await s.page.goBack();
    await s.page.waitForFunction(() => !document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
    t = await goesOn(s, stopped, "main");
    // A back key now is the game's again: the main screen still takes Play.
    await tapAt(s.page, main + 3.0, 649.56, 564.91);
    const selection = await gameSeconds(s.page);

    // The selection screen's More; the sheet's own button closes it.
    stopped = await openAndCheck(s, selection + 1.2, 65, 600, "selection");
    const close = await s.page.evaluate(() => {
      const r = document.getElementById("tricks-close").getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2, w: r.width, h: r.height,
               name: document.getElementById("tricks-close").getAttribute("aria-label") };
    });
    assert.ok(close.w >= 44 && close.h >= 44 && close.name === "Close");
    await s.page.tap(close.x, close.y);
    await s.page.waitForFunction(() => !document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
    await goesOn(s, stopped, "selection");
    assert.equal(s.log.filter((l) => l === "open-URL: Chartboost_othergames").length, 3,
                 "each More still hands the host its message");
  } finally {
    await s.close();
  }
});

test("offline the sheet opens with its words and pictures, readable at 360 CSS pixels", async () => {
  const s = await startPage();
  try {
    await s.page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2 });
    await openGame(s.page, s.base);
    await s.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((ok) => setTimeout(ok, 50));
    });
    await s.page.setOffline(true);
    s.stopServing();
    await openGame(s.page, s.base);
    await openAndCheck(s, 10.0, 590, 200, "offline");
    const fits = await s.page.evaluate(() => {
      const d = document.querySelector("#tricks-sheet iframe").contentDocument;
      const size = parseFloat(getComputedStyle(d.body).fontSize);
      return { wide: d.documentElement.scrollWidth, view: d.documentElement.clientWidth, size };
    });
    assert.ok(fits.wide <= fits.view, `nothing wider than the sheet (${fits.wide} > ${fits.view})`);
    assert.ok(fits.size >= 16, `words of ${fits.size} px`);
  } finally {
    await s.close();
  }
});

test("an embedding page's hook hears More first and may take it", async () => {
  const s = await startPage();
  try {
    await s.page.addInitScript(() => {
      window.__heard = [];
      window.parlour = { openUrl: (t) => window.__heard.push(t) && t === "Chartboost_othergames" };
    });
    await openGame(s.page, s.base);
    await tapAt(s.page, 10.0, 590, 200);
    await s.page.waitForFunction(() => window.__heard.length === 1);
    await sleep(300);
    assert.equal(await sheetOpen(s.page), false, "taken by the hook: no sheet");
  } finally {
    await s.close();
  }
});

test("opened by the keyboard, the sheet gives the focus back to its More when it closes, by Escape or by its button", async () => {
  const s = await startPage();
  const key = async (key, code, keyCode, text) => {
    await s.page.send("Input.dispatchKeyEvent", { type: "keyDown", key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, ...(text ? { text } : {}) });
    await s.page.send("Input.dispatchKeyEvent", { type: "keyUp", key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  };
  const focused = () => s.page.evaluate(() => document.activeElement.textContent.trim() || document.activeElement.id);
  try {
    await openGame(s.page, s.base);
    await waitUntilGameTime(s.page, 9.5);
    await key("Tab", "Tab", 9);
    await key("Tab", "Tab", 9);
    assert.equal(await focused(), "More games");
    for (const how of ["Escape", "its button"]) {
      await key("Enter", "Enter", 13, "\r");
      await s.page.waitForFunction(() => document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
      if (how === "Escape") await key("Escape", "Escape", 27);
      else await key("Enter", "Enter", 13, "\r");  // the sheet opens with the focus on its button
      await s.page.waitForFunction(() => !document.getElementById("tricks-sheet").open, null, { timeout: 5000 });
      assert.equal(await focused(), "More games", `closed by ${how}: the focus is where it was`);
    }
    await key("Tab", "Tab", 9);
    assert.equal(await focused(), "fullscreen", "and Tab goes on from there");
  } finally {
    await s.close();
  }
});
