// The backdrop through the real page: on phones upright and turned and in a desktop window,
// nothing outside the design rectangle is black (the scene runs on to the screen's edges),
// and inside it the picture is exactly what a screen of the design's own shape shows.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { decodePng } from "./png.mjs";
import { startPage, openGame, waitUntilGameTime, pagePoint, goToTrick } from "./page_harness.mjs";

const SHAPES = [
  { width: 360, height: 640, deviceScaleFactor: 2 },
  { width: 390, height: 844, deviceScaleFactor: 3 },
  { width: 412, height: 915, deviceScaleFactor: 2.625 },
  { width: 844, height: 390, deviceScaleFactor: 3, mouse: true },  // a phone's shape turned (a turned phone itself shows the hint to turn it upright)
  { width: 1280, height: 720, deviceScaleFactor: 1, mouse: true },  // a desktop window
];

// The loading screen a second in: its frame and sky stand still.
async function loadingScreen(s, v) {
  await s.page.setViewport({ ...v, mobile: !v.mouse });
  await openGame(s.page, s.base, "?seed=1");
  await waitUntilGameTime(s.page, 1.0);
  const png = await s.page.screenshot();
  const name = `${v.width}x${v.height}`;
  if (process.env.PARLOUR_WEB_SHOTS) writeFileSync(`${process.env.PARLOUR_WEB_SHOTS}/backdrop-${name}.png`, png);
  return decodePng(png);
}

test("outside the design rectangle every shape shows the backdrop, not black", async () => {
  const s = await startPage();
  try {
    for (const v of SHAPES) {
      const shot = await loadingScreen(s, v);
      const name = `${v.width}x${v.height}`;
      const { outside, black } = await blackOutside(s, v, shot);
      assert.ok(outside > 0, `${name}: the design rectangle leaves bars`);
      assert.equal(black, 0, `${name}: ${black} of ${outside} pixels outside the picture are black`);
    }
  } finally {
    await s.close();
  }
});

// Black pixels of the page's picture (a new screenshot unless given) outside the design
// rectangle and the page's controls, of those looked at (every other pixel each way).
async function blackOutside(s, v, shot) {
  shot ??= decodePng(await s.page.screenshot());
  const controls = await s.page.evaluate(() => {
    const r = document.getElementById("page-controls").getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
  const tl = pagePoint(v, 0, 1024), br = pagePoint(v, 768, 0);
  const r = shot.width / v.width;
  let outside = 0, black = 0;
  for (let y = 0; y < shot.height; y += 2)
    for (let x = 0; x < shot.width; x += 2) {
      const cx = x / r, cy = y / r;
      if (cx > tl.x - 1 && cx < br.x + 1 && cy > tl.y - 1 && cy < br.y + 1) continue;
      if (cx >= controls.left && cx < controls.right && cy >= controls.top && cy < controls.bottom) continue;
      ++outside;
      const i = (y * shot.width + x) * 4;
      if (Math.max(shot.data[i], shot.data[i + 1], shot.data[i + 2]) < 8) ++black;
    }
  return { outside, black };
}

// The screens after the loading screen, whose backdrops come in the page's later package.
test("the main screen, the selection and a trick's table show their backdrops too", async () => {
  const v = { width: 390, height: 844, deviceScaleFactor: 3 };
  const s = await startPage();
  try {
    await s.page.setViewport(v);
    await openGame(s.page, s.base, "?seed=1");
    const shown = [];
    const entered = await goToTrick(s.page, 3, async (screen) => shown.push([screen, await blackOutside(s, v)]));
    await waitUntilGameTime(s.page, entered + 7);
    shown.push(["grid trick", await blackOutside(s, v)]);
    for (const [screen, { outside, black }] of shown) {
      assert.ok(outside > 0, `${screen}: the design rectangle leaves bars`);
      assert.equal(black, 0, `${screen}: ${black} of ${outside} pixels outside the picture are black`);
    }
  } finally {
    await s.close();
  }
});

test("inside the design rectangle the picture is the one a screen of its shape shows", async () => {
  // 390 x 844 shows the design 390 x 520 at y 162; a 390 x 520 screen shows it alone, at the
  // same scale. The loading screen's frame along both edges stands still, so the two agree.
  const s = await startPage();
  try {
    const tall = await loadingScreen(s, { width: 390, height: 844, deviceScaleFactor: 3 });
    const alone = await loadingScreen(s, { width: 390, height: 520, deviceScaleFactor: 3 });
    // With no bars the page's controls lie over the picture: their corner is left out.
    const controls = await s.page.evaluate(() => {
      const r = document.getElementById("page-controls").getBoundingClientRect();
      return { left: r.left * 3, top: r.top * 3, right: r.right * 3, bottom: r.bottom * 3 };
    });
    const at = (img, x, y) => {
      const i = (y * img.width + x) * 4;
      return [img.data[i], img.data[i + 1], img.data[i + 2]];
    };
    let differ = 0, n = 0;
    const offset = 162 * 3;
    for (const rows of [[0, 60], [alone.height - 60, alone.height]])
      for (let y = rows[0]; y < rows[1]; ++y)
        for (let x = 0; x < alone.width; ++x) {
          if (x >= controls.left - 3 && x < controls.right + 3 && y >= controls.top - 3 && y < controls.bottom + 3) continue;
          ++n;
          const a = at(alone, x, y), b = at(tall, x, y + offset);
          if (a.some((c, k) => Math.abs(c - b[k]) > 2)) ++differ;
        }
    assert.ok(differ / n < 0.001, `${differ} of ${n} pixels along the picture's edges differ`);
  } finally {
    await s.close();
  }
});
