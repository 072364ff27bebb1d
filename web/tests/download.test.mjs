// The first download as a player on a slow connection meets it: a bar from the first paint
// that moves within a second, counts up to every byte of the files the build lists and gives
// way to the game; a file that cannot be had gives a message and a Retry that works once it
// can; a visit the service worker serves shows no bar.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startPage, openGame, waitForFirstFrame, pageDir } from "./page_harness.mjs";

// The files and sizes the build wrote into the page for the bar.
function listedFiles(root = pageDir) {
  const html = readFileSync(join(root, "parlour.html"), "utf8");
  return JSON.parse(/<script type="application\/json" id="download-files">([^<]*)<\/script>/.exec(html)[1]);
}

// The bar as the page shows it (ms since navigation): when the document has it whole, and at
// each change the page makes to it.
async function sampleTheBar(page) {
  await page.addInitScript(() => {
    window.__bar = [];
    const look = () => {
      const b = document.getElementById("download");
      window.__bar.push({ t: performance.now(), shown: getComputedStyle(b).display !== "none",
                          now: Number(b.getAttribute("aria-valuenow")),
                          max: Number(b.getAttribute("aria-valuemax")),
                          words: b.querySelector(".bytes").textContent });
    };
    // The parser may hand the bar over in pieces (the page arrives throttled): the first
    // sample is taken once the parser has gone past its end.
    const watch = new MutationObserver(() => {
      const b = document.getElementById("download");
      if (!b || !b.nextElementSibling) return;
      watch.disconnect();
      look();
      new MutationObserver(look).observe(b, { attributes: true, subtree: true, characterData: true, childList: true });
    });
    watch.observe(document, { childList: true, subtree: true });
  });
}

test("a throttled first visit shows the bar from the first paint, moving within 1 s of it, to its end, then the game", async () => {
  const s = await startPage();
  try {
    const files = listedFiles();
    // The denser art's files count only where the screen fetches them (this one does).
    const total = files.reduce((sum, f) => (f.optional ? sum : sum + f.size), 0);
    for (const f of ["parlour.js", "parlour.wasm", "parlour.data"])
      assert.ok(files.some((l) => l.name === f), `${f} is listed`);
    // The browser's own start (its graphics process) is not the page's: a page of words first.
    await s.page.goto(`${s.base}/tricks.html`);
    await sampleTheBar(s.page);
    await s.page.send("Network.enable");
    await s.page.send("Network.emulateNetworkConditions", {
      offline: false, latency: 150, downloadThroughput: 1e6, uploadThroughput: 1e5,
    });
    await openGame(s.page, s.base);
    await s.page.waitForFunction(() => getComputedStyle(document.getElementById("download")).display === "none");
    const { bar, paint } = await s.page.evaluate(() => ({
      bar: window.__bar,
      paint: (performance.getEntriesByName("first-contentful-paint")[0] || {}).startTime,
    }));

    const first = bar[0];
    assert.ok(first.shown, "the bar is there when the page is");
    assert.equal(first.words, `Downloading parlour: 0.0 of ${(total / 1e6).toFixed(1)} MB`);
    assert.ok(paint > 0, "a first paint");
    // Moving within a second of its first paint (under SwiftShader the page's WebGL check holds
    // the browser for most of a second before the first paint and again after it).
    const moving = bar.find((b) => b.shown && b.now > 0);
    assert.ok(moving && moving.t < paint + 1000,
              `the bar moves within 1 s of the first paint (at ${moving && moving.t} ms, painted at ${paint} ms)`);
    for (let i = 1; i < bar.length; ++i)
      assert.ok(bar[i].now >= bar[i - 1].now, `the bar never goes back (${bar[i - 1].now} then ${bar[i].now})`);
    const shown = bar.filter((b) => b.shown);
    const last = shown[shown.length - 1];
    assert.ok(last.now === last.max && last.max >= total, `the bar reaches its end (${last.now} of ${last.max})`);
    assert.ok(shown.filter((b) => b.now > 0 && b.now < last.max).length >= 5,
              `the bar counts up on its way (${shown.map((b) => b.now).join(" ")})`);
    assert.ok((await s.page.evaluate(() => window.parlour.frames())) > 0, "the game runs");
  } finally {
    await s.close();
  }
});

test("a file that cannot be had gives a message naming it and Retry; Retry works once the server is back", async () => {
  // The page without its data, for the missing file's row.
  const root = mkdtempSync(join(tmpdir(), "parlour-page-"));
  cpSync(pageDir, root, { recursive: true });
  for (const f of ["parlour.data", "parlour.data.br", "parlour.data.gz"]) rmSync(join(root, f));
  const rows = [
    {
      name: "the server stops as the game's later files are asked for",
      root: pageDir,
      arrange: (s) => s.server.on("request", (req) => {
        if (req.url.startsWith("/parlour-rest.data")) {
          s.stopServing();
          req.socket.destroy();
        }
      }),
      says: /parlour-rest\.(json|data) could not be fetched \(no connection, or the server is down\)/,
      retry: (s) => s.serveAgain(),
    },
    { name: "the data is missing", root, says: /parlour\.data is missing on the server \(HTTP 404\)/ },
  ];
  try {
    for (const row of rows) {
      const s = await startPage({ root: row.root });
      try {
        if (row.arrange) row.arrange(s);
        await s.page.goto(`${s.base}/parlour.html`);
        await s.page.waitForFunction(() => !document.getElementById("download-failed").hidden, null, { timeout: 20000 });
        const shown = await s.page.evaluate(() => {
          const f = document.getElementById("download-failed");
          const r = f.querySelector("button").getBoundingClientRect();
          return { words: f.textContent, bar: getComputedStyle(document.getElementById("download")).display,
                   message: getComputedStyle(document.getElementById("message")).display,
                   x: r.x + r.width / 2, y: r.y + r.height / 2, w: r.width, h: r.height };
        });
        assert.match(shown.words, row.says, row.name);
        assert.match(shown.words, /Retry$/, row.name);
        assert.equal(shown.bar, "none", `${row.name}: no bar`);
        assert.equal(shown.message, "none", `${row.name}: no other message over it`);
        assert.ok(shown.w >= 44 && shown.h >= 44, `${row.name}: Retry is a finger's size`);
        if (row.retry) {
          await row.retry(s);
          await s.page.tap(shown.x, shown.y);
          await waitForFirstFrame(s.page);  // Retry loads the page again
        }
      } finally {
        await s.close();
      }
    }
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
});

test("a visit the service worker serves shows no bar", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base);
    await s.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((ok) => setTimeout(ok, 50));
    });
    await sampleTheBar(s.page);
    await openGame(s.page, s.base);
    const bar = await s.page.evaluate(() => window.__bar);
    assert.ok(bar.length > 0);
    assert.ok(bar.every((b) => !b.shown), "never shown");
  } finally {
    await s.close();
  }
});
