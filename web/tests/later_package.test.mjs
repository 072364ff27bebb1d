// The page starts before its last byte: with the server holding back the later package (the art
// of every screen after the loading screen, and the music) and, on a dense screen, the 2x art,
// the game draws its loading screen from the first package alone; once the 2x art comes, the
// loading screen's pictures are drawn from it, as sharp as the screen; once the later package
// comes, the screens after it show their own art.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createServer, request } from "node:http";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { decodePng } from "./png.mjs";
import { startPage, tapAt, waitUntilGameTime, pagePoint, DESIGN } from "./page_harness.mjs";
import { edgeWidths, median } from "../../bench/crisp/edges.mjs";

const assets = process.env.PARLOUR_ASSET_DIR;

// A server in front of the page's own that holds back the files named (one, or a list) until
// `release()`.
async function holdingBack(base, held) {
  const holds = new Set([held].flat());
  const { hostname, port } = new URL(base);
  let release;
  const released = new Promise((ok) => { release = ok; });
  const asked = [];
  const proxy = createServer(async (req, res) => {
    const path = req.url.split("?")[0];
    asked.push(path);
    if (holds.has(path)) await released;
    const upstream = request({ hostname, port, path: req.url, method: req.method, headers: req.headers }, (up) => {
      res.writeHead(up.statusCode, up.headers);
      up.pipe(res);
    });
    req.pipe(upstream);
  });
  await new Promise((ok) => proxy.listen(0, "127.0.0.1", ok));
  return { base: `http://127.0.0.1:${proxy.address().port}`, asked, release, close: () => proxy.close() };
}

// The mean colour of a box of design units (x0, y0, x1, y1, origin bottom left) in a screenshot of
// the page, and in an image of the design's size (a background).
function meanColour(png, x0, y0, x1, y1) {
  const sum = [0, 0, 0];
  let n = 0;
  for (let y = Math.round(y0); y < y1; ++y)
    for (let x = Math.round(x0); x < x1; ++x) {
      const i = (y * png.width + x) * 4;
      for (let c = 0; c < 3; ++c) sum[c] += png.data[i + c];
      ++n;
    }
  return sum.map((v) => v / n);
}
function onScreen(page, shot, [x0, y0, x1, y1]) {
  const png = decodePng(shot);
  const scale = png.width / page.viewportSize().width;
  const a = pagePoint(page.viewportSize(), x0, y1), b = pagePoint(page.viewportSize(), x1, y0);
  return meanColour(png, a.x * scale, a.y * scale, b.x * scale, b.y * scale);
}
function inImage(file, [x0, y0, x1, y1]) {
  const png = decodePng(readFileSync(join(assets, file)));
  return meanColour(png, x0, DESIGN.height - y1, x1, DESIGN.height - y0);
}
// Boxes where each screen shows its background alone: the loading screen's left margin, the
// main screen's stage between the magician and the hat.
const LOADING_BACKGROUND = [20, 560, 80, 960];
const MAIN_BACKGROUND = [430, 304, 560, 464];

const near = (a, b) => a.every((v, c) => Math.abs(v - b[c]) < 8);

// The main screen's background on the page is its own art's, not a fallback's.
async function assertMainBackgroundShows(page) {
  const main = onScreen(page, await page.screenshot(), MAIN_BACKGROUND);
  const mainArt = inImage("MS_BG.png", MAIN_BACKGROUND);
  assert.ok(near(main, mainArt), `the main screen's background: ${main} against ${mainArt}`);
}

// The median 10-90 % width, in device pixels, of the edges the rows of the loading panel's word
// "Loading" cross (still from 1.4 s on).
const LOADING_WORD = [440, 478, 592, 522];
function wordEdges(page, shot) {
  const png = decodePng(shot);
  const scale = png.width / page.viewportSize().width;
  const [x0, y0, x1, y1] = LOADING_WORD;
  const a = pagePoint(page.viewportSize(), x0, y1), b = pagePoint(page.viewportSize(), x1, y0);
  const box = { x: a.x * scale, y: a.y * scale, w: (b.x - a.x) * scale, h: (b.y - a.y) * scale };
  return median(edgeWidths(png, box, "x", 0.6));
}
const DENSE_ART = ["/parlour-2x-first.data", "/parlour-2x.data"];

test("the loading screen is drawn while the later package and the 2x art are held back, then from the 2x art, and the main screen's art comes with the later package", { skip: !assets && "PARLOUR_ASSET_DIR names the page's art" }, async () => {
  const s = await startPage();  // a phone at device scale 3: a dense screen
  const proxy = await holdingBack(s.base, ["/parlour-rest.data", ...DENSE_ART]);
  try {
    await s.page.goto(`${proxy.base}/parlour.html?seed=1`);
    await waitUntilGameTime(s.page, 0.5);
    assert.ok(proxy.asked.includes("/parlour-rest.data"), `the later package asked for at once: ${proxy.asked}`);
    assert.ok(proxy.asked.includes(DENSE_ART[0]), `the loading screen's 2x art asked for at once: ${proxy.asked}`);
    assert.equal(await s.page.evaluate(() => window.parlour.laterFilesArrived === true), false);
    const loading = onScreen(s.page, await s.page.screenshot(), LOADING_BACKGROUND);
    const loadingArt = inImage("loading_screen_bg.png", LOADING_BACKGROUND);
    assert.ok(near(loading, loadingArt), `the loading screen's background: ${loading} against ${loadingArt}`);
    await waitUntilGameTime(s.page, 2.0);
    const soft = wordEdges(s.page, await s.page.screenshot());

    proxy.release();
    await s.page.waitForFunction(() => window.parlour.laterFilesArrived === true &&
                                       window.parlour.denserFilesArrived === true, null, { timeout: 20000 });
    // The copies are decoded between frames and take the 1x textures' places a few frames on.
    const arrived = await s.page.evaluate(() => window.parlour.gameSeconds());
    await waitUntilGameTime(s.page, arrived + 0.5);
    const sharp = wordEdges(s.page, await s.page.screenshot());
    assert.ok(sharp < 0.85 * soft, `the word's edges ${sharp.toFixed(2)} px wide with the 2x art, ${soft.toFixed(2)} px before it`);
    await tapAt(s.page, 9.0, 122, 120);
    await waitUntilGameTime(s.page, 11.0);
    await assertMainBackgroundShows(s.page);
  } finally {
    proxy.close();
    await s.close();
  }
});

test("Play pressed before the later package is in: the main screen's art shows once it comes", { skip: !assets && "PARLOUR_ASSET_DIR names the page's art" }, async () => {
  const s = await startPage();
  const proxy = await holdingBack(s.base, "/parlour-rest.data");
  try {
    await s.page.goto(`${proxy.base}/parlour.html?seed=1`);
    // A slow connection: the loading screen's nine seconds are over and the rest is still coming.
    await tapAt(s.page, 9.0, 122, 120);
    await waitUntilGameTime(s.page, 10.0);
    assert.equal(await s.page.evaluate(() => window.parlour.laterFilesArrived === true), false);

    proxy.release();
    await s.page.waitForFunction(() => window.parlour.laterFilesArrived === true, null, { timeout: 20000 });
    const now = await s.page.evaluate(() => window.parlour.gameSeconds());
    await waitUntilGameTime(s.page, now + 1.0);
    await assertMainBackgroundShows(s.page);
  } finally {
    proxy.close();
    await s.close();
  }
});
