// The page fills phone screens and a landscape desktop window alike: the canvas at the
// device's pixels, the whole design area shown with the backdrop round it, and a tap landing
// on the design point under the finger.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { decodePng } from "./png.mjs";
import { startPage, openGame, tap, waitForLine, pagePoint, sleep } from "./page_harness.mjs";

const VIEWPORTS = [
  { width: 360, height: 640, deviceScaleFactor: 2 },
  { width: 390, height: 844, deviceScaleFactor: 3 },
  { width: 412, height: 915, deviceScaleFactor: 2.625 },
  { width: 1280, height: 720, deviceScaleFactor: 1, mouse: true },  // a desktop browser's window
];

test("the page fills each screen and maps taps to the design space", async () => {
  const s = await startPage();
  try {
    for (const v of VIEWPORTS) {
      await s.page.setViewport({ ...v, mobile: !v.mouse });
      await openGame(s.page, s.base, "?log=1");
      await sleep(300);
      const canvas = await s.page.evaluate(() => {
        const c = document.getElementById("canvas");
        return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight,
                 scrollW: document.documentElement.scrollWidth, scrollH: document.documentElement.scrollHeight };
      });
      const name = `${v.width}x${v.height}@${v.deviceScaleFactor}`;
      assert.deepEqual([canvas.cw, canvas.ch], [v.width, v.height], `${name}: the canvas fills the page`);
      assert.ok(Math.abs(canvas.w - v.width * v.deviceScaleFactor) <= 1 &&
                Math.abs(canvas.h - v.height * v.deviceScaleFactor) <= 1,
                `${name}: drawn at the device's pixels (${canvas.w}x${canvas.h})`);
      assert.ok(canvas.scrollW <= v.width && canvas.scrollH <= v.height, `${name}: nothing to scroll`);

      // The page's controls sit in a corner outside the game's picture, where it covers no button.
      const b = await s.page.evaluate(() => {
        const r = document.getElementById("page-controls").getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      });
      const game = { tl: pagePoint(v, 0, 1024), br: pagePoint(v, 768, 0) };
      assert.ok(b.bottom <= game.tl.y || b.left >= game.br.x || b.right <= game.tl.x || b.top >= game.br.y,
                `${name}: the page's controls (${JSON.stringify(b)}) are outside the game's picture`);

      // The backdrop outside the design area (backdrop.test.mjs looks closer), the game inside.
      const picture = await s.page.screenshot();
      if (process.env.PARLOUR_WEB_SHOTS) writeFileSync(`${process.env.PARLOUR_WEB_SHOTS}/page-${name}.png`, picture);
      const shot = decodePng(picture);
      const ratio = shot.width / v.width;
      const pixel = (x, y) => {
        const i = (Math.round(y * ratio) * shot.width + Math.round(x * ratio)) * 4;
        return [shot.data[i], shot.data[i + 1], shot.data[i + 2]];
      };
      const inside = pagePoint(v, 384, 512);
      assert.ok(pixel(inside.x, inside.y).some((c) => c > 20), `${name}: the game shows in the middle`);
      const corner = pagePoint(v, 0, 1024);
      const lit = (c) => c.some((v) => v > 8);
      if (corner.x >= 2) assert.ok(lit(pixel(corner.x / 2, v.height / 2)), `${name}: the backdrop at the side`);
      if (corner.y >= 2) assert.ok(lit(pixel(v.width / 2, corner.y / 2)), `${name}: the backdrop at the top`);

      const from = s.log.length;
      if (v.mouse) {
        const p = pagePoint(v, 200, 300);
        await s.page.click(p.x, p.y);
      } else {
        await tap(s.page, 200, 300);
      }
      const i = await waitForLine(s.log, /^x= [\d.]+  y = [\d.]+$/, { from });
      const [, x, y] = /^x= ([\d.]+)  y = ([\d.]+)$/.exec(s.log[i]).map(Number);
      const unit = 1 / Math.min(v.width / 768, v.height / 1024);  // design units a CSS pixel
      assert.ok(Math.abs(x - 200) <= unit && Math.abs(y - 300) <= unit, `${name}: the tap landed at ${x}, ${y}`);
    }
  } finally {
    await s.close();
  }
});
