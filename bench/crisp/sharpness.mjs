// The art's sharpness on the grid trick's row stage: the median 10-90 % width of the cards'
// borders and of the prompt's letters, in device pixels,
//   - in the real page (headless Chromium) at 390 x 844 x 3 and 768 x 1024 x 2, against the
//     page's own HTML text of the prompt's size drawn over it, with the page's 2x art and
//     without it (the page as it was: every image at 1x);
//   - in headless pictures of 1536 x 2048 against 768 x 1024, with the 2x art and without.
// PARLOUR_CRISP_CROPS=DIR writes a card and the prompt at 390 x 844 x 3, without and with the
// 2x art side by side, into DIR. Run by scripts/crisp-bench.sh after the page is built.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { tmpdir } from "node:os";
import { decodePng } from "../../web/tests/png.mjs";
import { startPage, openGame, goToTrick, waitUntilGameTime, pagePoint, pageDir, repoRoot } from "../../web/tests/page_harness.mjs";
import { edgeWidths, median } from "./edges.mjs";
import { crop, sideBySide, encodePng } from "./png_write.mjs";

const preset = process.env.PARLOUR_PRESET || "ci";
const program = join(repoRoot, "build", preset, "desktop", "parlour");
const assets = join(repoRoot, "build", preset, "assets");

// The grid's card centres (design units) and the prompt's lettering area.
const COLUMNS = [133.4, 304.1, 476.8, 656.6], ROWS = [833.5, 662.8, 490.0, 323.3];
const CARD = { w: 130, h: 164 };
const PROMPT = { left: 80, right: 330, bottom: 66, top: 152 };

// Design rectangle (left, bottom, right, top) -> pixel rectangle, through `toPixel(x, y)`.
function area(toPixel, l, b, r, t) {
  const p = toPixel(l, t), q = toPixel(r, b);
  return { x: p.x, y: p.y, w: q.x - p.x, h: q.y - p.y };
}

// The cards' borders; `byColour` false: by the luminance alone (the earlier figures' rule,
// which reads the grey rim and the face's edge as one step where the rim is under two pixels).
function borderWidths(pic, toPixel, byColour = true) {
  const borders = [];
  for (const cx of COLUMNS)
    for (const cy of ROWS) {
      const left = cx - CARD.w / 2, top = cy + CARD.h / 2;
      borders.push(...edgeWidths(pic, area(toPixel, left - 6, cy - 40, left + 5, cy + 40), "x", 0.6, byColour));
      borders.push(...edgeWidths(pic, area(toPixel, cx - 20, top - 5, cx + 30, top + 6), "y", 0.6, byColour));
    }
  return borders;
}

function measure(pic, toPixel) {
  const borders = borderWidths(pic, toPixel);
  const letters = [
    ...edgeWidths(pic, area(toPixel, PROMPT.left, PROMPT.bottom, PROMPT.right, PROMPT.top), "x", 0.6),
    ...edgeWidths(pic, area(toPixel, PROMPT.left, PROMPT.bottom, PROMPT.right, PROMPT.top), "y", 0.6),
  ];
  return { borders: median(borders), letters: median(letters), counts: [borders.length, letters.length],
           bordersByLuminance: median(borderWidths(pic, toPixel, false)) };
}

// The page's own text: the prompt's first line in the serif face the art uses, at the size its
// capitals show (21.3 design units a capital), cream on the panel's plum, over the canvas.
async function htmlText(page, viewport) {
  const s = Math.min(viewport.width / 768, viewport.height / 1024);
  const box = await page.evaluate((px) => {
    const d = document.createElement("div");
    d.textContent = "Press the number";
    d.style.cssText = `position:fixed;left:8px;top:8px;padding:6px 10px;background:#2a1244;color:#fff5dc;` +
      `font:bold ${px}px 'DejaVu Serif',serif;z-index:10`;
    document.body.appendChild(d);
    const r = d.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  }, (21.35 * s) / 0.729);
  const shot = decodePng(await page.screenshot());
  const k = viewport.deviceScaleFactor;
  const r = { x: box.x * k, y: box.y * k, w: box.w * k, h: box.h * k };
  const widths = [...edgeWidths(shot, r, "x", 0.6), ...edgeWidths(shot, r, "y", 0.6)];
  await page.evaluate(() => document.body.lastChild.remove());
  return median(widths);
}

// The page at a screen, with its 2x art or without; the picture of the row stage.
async function pagePicture(viewport, root) {
  const s = await startPage({ deviceScaleFactor: viewport.deviceScaleFactor, root });
  try {
    await s.page.setViewport(viewport);
    await openGame(s.page, s.base, "?seed=5");
    const entered = await goToTrick(s.page, 3);
    await waitUntilGameTime(s.page, entered + 7.5);
    const shot = decodePng(await s.page.screenshot());
    const html = await htmlText(s.page, viewport);
    return { shot, html };
  } finally {
    await s.close();
  }
}

const fmt = (v) => v.toFixed(2);
const crops = process.env.PARLOUR_CRISP_CROPS;

async function page() {
  console.log("== the page: median 10-90 % edge width, device pixels (ratio to the page's HTML text)");
  // The page as it was: the same files but the 2x art's package.
  const plain = mkdtempSync(join(tmpdir(), "parlour-page-1x-"));
  cpSync(pageDir, plain, { recursive: true });
  for (const f of readdirSync(plain)) if (f.startsWith("parlour-2x")) rmSync(join(plain, f));
  try {
    for (const viewport of [{ width: 390, height: 844, deviceScaleFactor: 3 }, { width: 768, height: 1024, deviceScaleFactor: 2 }]) {
      const k = viewport.deviceScaleFactor;
      const toPixel = (x, y) => { const p = pagePoint(viewport, x, y); return { x: p.x * k, y: p.y * k }; };
      const pics = {};
      for (const [name, root] of [["1x art", plain], ["2x art", pageDir]]) {
        const { shot, html } = await pagePicture(viewport, root);
        const m = measure(shot, toPixel);
        pics[name] = shot;
        console.log(`  ${viewport.width} x ${viewport.height} x ${k}, ${name}: card borders ${fmt(m.borders)} ` +
                    `(${fmt(m.borders / html)} x; by luminance alone ${fmt(m.bordersByLuminance)}), prompt letters ${fmt(m.letters)} (${fmt(m.letters / html)} x); ` +
                    `HTML text ${fmt(html)} [${m.counts[0]} border and ${m.counts[1]} letter edges]`);
      }
      if (crops && viewport.width === 390) {
        const card = area(toPixel, COLUMNS[0] - 70, ROWS[0] - 86, COLUMNS[0] + 70, ROWS[0] + 86);
        const prompt = area(toPixel, 40, 50, 370, 168);
        for (const [name, r] of [["card", card], ["prompt", prompt]]) {
          const cut = (pic) => crop(pic, Math.round(r.x), Math.round(r.y), Math.round(r.w), Math.round(r.h), 2);
          writeFileSync(join(crops, `${name}-390x844x3-before-after.png`),
                        encodePng(sideBySide([cut(pics["1x art"]), cut(pics["2x art"])], 16)));
        }
      }
    }
  } finally {
    rmSync(plain, { recursive: true, force: true });
  }
}

// Headless pictures of the row stage at a size, from an asset folder.
function headless(size, folder) {
  const dir = mkdtempSync(join(tmpdir(), "parlour-sharp-"));
  const script = join(dir, "grid.script");
  writeFileSync(script, ["at 9 touch 122 120", "at 11 touch 649.56 564.91", "at 13.5 touch 369.02 200",
                         `at 21 screenshot ${dir}/shot.png`, "at 21.1 quit", ""].join("\n"));
  execFileSync(program, ["--headless", "--seed", "5", "--size", size, "--assets", folder, "--script", script],
               { stdio: "ignore" });
  const pic = decodePng(readFileSync(join(dir, "shot.png")));
  rmSync(dir, { recursive: true, force: true });
  return pic;
}

function native() {
  console.log("== headless pictures: median 10-90 % edge width, picture pixels");
  const plain = mkdtempSync(join(tmpdir(), "parlour-assets-1x-"));
  cpSync(assets, plain, { recursive: true, filter: (src) => !src.includes("/2x") });
  try {
    for (const [name, folder] of [["1x art", plain], ["2x art", assets]]) {
      const small = measure(headless("768x1024", folder), (x, y) => ({ x, y: 1024 - y }));
      const big = measure(headless("1536x2048", folder), (x, y) => ({ x: 2 * x, y: 2 * (1024 - y) }));
      console.log(`  ${name}: 768 x 1024 card borders ${fmt(small.borders)}, letters ${fmt(small.letters)}; ` +
                  `1536 x 2048 card borders ${fmt(big.borders)} (${fmt(big.borders / small.borders)} x), ` +
                  `letters ${fmt(big.letters)} (${fmt(big.letters / small.letters)} x); by luminance alone ` +
                  `card borders ${fmt(small.bordersByLuminance)} and ${fmt(big.bordersByLuminance)}`);
    }
    // The cards' borders as the design unit grows from 1.5 to 2 pixels (a tall picture: the
    // width sets the scale), the 2x art drawn at 0.75 to 1 of its pixels.
    const sweep = [];
    for (const width of [1152, 1170, 1229, 1382, 1500, 1536]) {
      const s = width / 768, top = (2560 - 1024 * s) / 2;
      const m = measure(headless(`${width}x2560`, assets), (x, y) => ({ x: x * s, y: top + (1024 - y) * s }));
      sweep.push(`${fmt(s)}: ${fmt(m.borders)} (${fmt(m.bordersByLuminance)})`);
    }
    console.log(`  card borders by pixels a unit, 2x art (by luminance alone): ${sweep.join(", ")}`);
  } finally {
    rmSync(plain, { recursive: true, force: true });
  }
}

native();
await page();
