// Compares what the page shows at a place with one of the game's own images: both are
// averaged over a grid of cells and compared cell by cell (mean absolute difference per
// colour channel, 0 to 255), so the browser's resampling does not count, a wrong card does.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { decodePng } from "./png.mjs";
import { DESIGN, repoRoot } from "./page_harness.mjs";

export const assetDir =
  process.env.PARLOUR_ASSET_DIR || join(repoRoot, "build", "release", "assets");

export const readPng = (file) => decodePng(readFileSync(file));

// Mean colours of a cols x rows grid over the rectangle (x, y, w, h) of `png` (pixels).
function cells(png, x, y, w, h, cols, rows) {
  const out = [];
  for (let r = 0; r < rows; ++r)
    for (let c = 0; c < cols; ++c) {
      const x0 = Math.round(x + (c * w) / cols), x1 = Math.round(x + ((c + 1) * w) / cols);
      const y0 = Math.round(y + (r * h) / rows), y1 = Math.round(y + ((r + 1) * h) / rows);
      const sum = [0, 0, 0];
      let n = 0;
      for (let py = Math.max(0, y0); py < Math.min(png.height, y1); ++py)
        for (let px = Math.max(0, x0); px < Math.min(png.width, x1); ++px) {
          const i = (py * png.width + px) * 4;
          for (let k = 0; k < 3; ++k) sum[k] += png.data[i + k];
          ++n;
        }
      out.push(sum.map((v) => v / Math.max(1, n)));
    }
  return out;
}

// The cells of the screenshot's picture at design point (cx, cy), drawn at `scale`, and of
// the image `file` of the asset folder, inset a little from the image's edges (its rounded
// corners show the table behind them).
function cellsOfBoth(shot, viewport, cx, cy, scale, file) {
  const image = readPng(join(assetDir, file));
  const ratio = shot.width / viewport.width;  // device pixels per CSS pixel
  const s = Math.min(viewport.width / DESIGN.width, viewport.height / DESIGN.height);
  const ox = (viewport.width - DESIGN.width * s) / 2, oy = (viewport.height - DESIGN.height * s) / 2;
  const k = s * scale * ratio;  // device pixels per image pixel
  const w = image.width * k, h = image.height * k;
  const left = (ox + cx * s) * ratio - w / 2, top = (oy + (DESIGN.height - cy) * s) * ratio - h / 2;
  const inset = 0.08;
  const cols = 10, rows = 12;
  return {
    shown: cells(shot, left + w * inset, top + h * inset, w * (1 - 2 * inset), h * (1 - 2 * inset), cols, rows).flat(),
    image: cells(image, image.width * inset, image.height * inset, image.width * (1 - 2 * inset),
                 image.height * (1 - 2 * inset), cols, rows).flat(),
  };
}

const meanDifference = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) / a.length;

// How far the screenshot's picture at design point (cx, cy), drawn at `scale`, is from the
// image `file` of the asset folder: the mean difference per channel.
export function differenceFromImage(shot, viewport, cx, cy, scale, file) {
  const { shown, image } = cellsOfBoth(shot, viewport, cx, cy, scale, file);
  return meanDifference(shown, image);
}

// Where the picture lies on the way from image `a` to image `b` (cells as above), along what
// tells the two apart: 0 at a, 1 at b. The cells where the two images agree (the face's white,
// the corners' shared shapes) count for nothing, so two cards that differ by one pip are told
// apart by that pip, not lost in the browser's resampling of everything else.
function wayFromTo(shown, a, b) {
  let along = 0, apart = 0;
  for (let i = 0; i < shown.length; ++i) {
    along += (shown[i] - a[i]) * (b[i] - a[i]);
    apart += (b[i] - a[i]) ** 2;
  }
  return along / apart;
}

// Asserts that the middle of the table (design point 384, 512, drawn at scale 1) shows card
// `card` of `count`, whose images `file(n)` names: close to its own image, and, against every
// other card's image, clearly on its own side of what tells the two apart (under a third of the
// way to the other).
// `near`: how close its own image must be (a screen of few pixels resamples it more coarsely).
export function assertRevealedCard(assert, shot, viewport, { card, count, file, context, near = 12 }) {
  const shown = cellsOfBoth(shot, viewport, 384, 512, 1, file(card)).shown;
  const images = [];
  for (let n = 1; n <= count; ++n) images[n] = cellsOfBoth(shot, viewport, 384, 512, 1, file(n)).image;
  const d = images.map((image) => image && meanDifference(shown, image));
  const way = images.map((image, n) => image && (n === card ? 0 : wayFromTo(shown, images[card], image)));
  const about = `${context}, card ${card}: differences ${d.slice(1).map((v) => v.toFixed(1))}; ` +
                `the way to each other card ${way.slice(1).map((v) => v.toFixed(2))}`;
  assert.ok(d[card] < near, `the middle shows card ${card} (${about})`);
  for (let n = 1; n <= count; ++n)
    if (n !== card) assert.ok(way[n] < 1 / 3, `not card ${n} (${about})`);
}
