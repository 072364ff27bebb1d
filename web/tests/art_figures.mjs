// Prints the art's figures for a phone: the share of a 390 x 844 screen that shows the
// backdrop rather than black (from the real page's screenshot of each front screen), every
// button's touch box in CSS pixels on a 360- and a 390-pixel-wide phone, and what the
// backdrops cost the page. Run by scripts/web-bench.sh after the page is built.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { decodePng } from "./png.mjs";
import { startPage, openGame, tapAt, waitUntilGameTime, pagePoint, pageDir } from "./page_harness.mjs";
import { BUTTONS, boxOf, cssPerUnit, assetDir } from "./art_layout.mjs";

async function backdropShare() {
  const v = { width: 390, height: 844, deviceScaleFactor: 3 };
  console.log(`== the ${v.width} x ${v.height} screen: what is not the design rectangle`);
  const s = await startPage();
  try {
    await s.page.setViewport({ ...v, mobile: true });
    await openGame(s.page, s.base, "?seed=1");
    const tl = pagePoint(v, 0, 1024), br = pagePoint(v, 768, 0);
    const outside = 1 - ((br.x - tl.x) * (br.y - tl.y)) / (v.width * v.height);
    console.log(`  outside the design rectangle: ${(outside * 100).toFixed(1)} % of the screen`);
    const moments = [["loading", 9.0, null], ["main", 12.0, [122, 120, 9.0]],
                     ["selection", 14.2, [649.56, 564.91, 12.1]]];
    for (const [name, at, tapFirst] of moments) {
      if (tapFirst) await tapAt(s.page, tapFirst[2], tapFirst[0], tapFirst[1]);
      await waitUntilGameTime(s.page, at);
      const shot = decodePng(await s.page.screenshot());
      const r = shot.width / v.width;
      let bar = 0, black = 0;
      for (let y = 0; y < shot.height; ++y)
        for (let x = 0; x < shot.width; ++x) {
          const cx = x / r, cy = y / r;
          if (cx >= tl.x && cx < br.x && cy >= tl.y && cy < br.y) continue;
          ++bar;
          const i = (y * shot.width + x) * 4;
          if (Math.max(shot.data[i], shot.data[i + 1], shot.data[i + 2]) < 8) ++black;
        }
      const all = shot.width * shot.height;
      console.log(`  ${name.padEnd(10)} backdrop ${(((bar - black) / all) * 100).toFixed(1)} % of the screen, ` +
                  `black ${((black / all) * 100).toFixed(2)} %`);
    }
  } finally {
    await s.close();
  }
}

function touchBoxes() {
  console.log("== touch boxes at rest, CSS pixels (w x h) on a 360 x 640 and a 390 x 844 phone");
  const small = cssPerUnit(360, 640), phone = cssPerUnit(390, 844);
  console.log(`  ${"screen".padEnd(10)} ${"button".padEnd(30)} ${"design units".padEnd(14)} ${"360 wide".padEnd(12)} 390 wide`);
  for (const b of BUTTONS) {
    const box = boxOf(b);
    const w = box.right - box.left, h = box.top - box.bottom;
    const css = (k) => `${(w * k).toFixed(0)} x ${(h * k).toFixed(0)}`;
    const name = b.image + (b.what ? ` (${b.what})` : "");
    console.log(`  ${b.screen.padEnd(10)} ${name.padEnd(30)} ${`${w.toFixed(0)} x ${h.toFixed(0)}`.padEnd(14)} ${css(small).padEnd(12)} ${css(phone)}`);
  }
}

function backdropCost() {
  console.log("== what the backdrops cost the page");
  const files = readdirSync(assetDir).filter((f) => f.endsWith("_backdrop.png"));
  let bytes = 0;
  for (const f of files) {
    const n = statSync(join(assetDir, f)).size;
    bytes += n;
    console.log(`  ${f.padEnd(34)} ${(n / 1e3).toFixed(1)} kB`);
  }
  let page = 0;
  for (const f of readdirSync(pageDir)) if (!/\.(br|gz)$/.test(f)) page += statSync(join(pageDir, f)).size;
  console.log(`  all ${files.length} backdrops ${(bytes / 1e6).toFixed(3)} MB of the page's ${(page / 1e6).toFixed(2)} MB raw ` +
              `(${((bytes / page) * 100).toFixed(1)} %); without them ${((page - bytes) / 1e6).toFixed(2)} MB`);
}

touchBoxes();
backdropCost();
await backdropShare();
