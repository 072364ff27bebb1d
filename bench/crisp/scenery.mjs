// Whether the scenery's 2x copies show anything its 1x files do not, in a window twice the
// design's size: each background and backdrop's 2x copy against its 1x file magnified as the
// renderer draws it (linear filtering, pixel centres, edges clamped). For each: the largest
// difference in any channel, the share of pixels that differ by more than 8 and by more than 32,
// and the 10-90 % widths of its sharpest steps (the narrowest tenth, and the median, of the
// steps that cross at least half of the local range in 32 x 32 pixel squares with some
// contrast), in the 2x copy and in the magnified 1x file.
//   node bench/crisp/scenery.mjs [asset folder]   (default build/ci/assets)
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { decodePng } from "../../web/tests/png.mjs";
import { edgeWidths, median } from "./edges.mjs";

const folder = process.argv[2] || "build/ci/assets";
const scenery = readdirSync(join(folder, "2x"))
  .filter((f) => /(_BG|_bg)(_backdrop)?\.png$/.test(f))
  .sort();

// The 1x picture drawn over twice its size with linear filtering: each pixel's centre falls a
// quarter of a source pixel from the nearest source centre, weights 3/4 and 1/4 each way.
function magnified(pic) {
  const w = pic.width * 2, h = pic.height * 2, out = new Uint8Array(w * h * 4);
  const at = (x, y, c) =>
    pic.data[(Math.min(pic.height - 1, Math.max(0, y)) * pic.width +
      Math.min(pic.width - 1, Math.max(0, x))) * 4 + c];
  for (let y = 0; y < h; ++y) {
    const sy = (y + 0.5) / 2 - 0.5, y0 = Math.floor(sy), fy = sy - y0;
    for (let x = 0; x < w; ++x) {
      const sx = (x + 0.5) / 2 - 0.5, x0 = Math.floor(sx), fx = sx - x0;
      for (let c = 0; c < 4; ++c) {
        const top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
        const bottom = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
        out[(y * w + x) * 4 + c] = Math.round(top * (1 - fy) + bottom * fy);
      }
    }
  }
  return { width: w, height: h, data: out };
}

const luma = (pic, i) => 0.299 * pic.data[i] + 0.587 * pic.data[i + 1] + 0.114 * pic.data[i + 2];

// The squares (of `reference`'s pixels) with a luminance range of 48 or more: where a step is a
// feature rather than grain or shading.
function contrasty(reference, side) {
  const squares = [];
  for (let y = 0; y + side <= reference.height; y += side)
    for (let x = 0; x + side <= reference.width; x += side) {
      let lo = 255, hi = 0;
      for (let j = y; j < y + side; ++j)
        for (let i = x; i < x + side; ++i) {
          const v = luma(reference, (j * reference.width + i) * 4);
          lo = Math.min(lo, v);
          hi = Math.max(hi, v);
        }
      if (hi - lo >= 48) squares.push({ x, y, w: side, h: side });
    }
  return squares;
}

function steps(pic, squares) {
  const widths = [];
  for (const s of squares) widths.push(...edgeWidths(pic, s, "x"), ...edgeWidths(pic, s, "y"));
  return widths.sort((a, b) => a - b);
}

const tenth = (xs) => (xs.length ? xs[Math.floor(xs.length / 10)] : NaN);

console.log("== scenery: 2x copy against its 1x file magnified by linear filtering");
console.log("  image                               largest  >8 (%)  >32 (%)   steps  narrowest tenth (2x / 1x magnified)  median");
for (const name of scenery) {
  const dense = decodePng(readFileSync(join(folder, "2x", name)));
  const soft = magnified(decodePng(readFileSync(join(folder, name))));
  if (dense.width !== soft.width || dense.height !== soft.height) {
    console.log(`  ${name}: the 2x copy is ${dense.width} x ${dense.height}, not twice the 1x file`);
    continue;
  }
  let largest = 0, over8 = 0, over32 = 0;
  for (let p = 0; p < dense.width * dense.height; ++p) {
    let d = 0;
    for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(dense.data[p * 4 + c] - soft.data[p * 4 + c]));
    largest = Math.max(largest, d);
    if (d > 8) ++over8;
    if (d > 32) ++over32;
  }
  const squares = contrasty(dense, 32);
  const sharp = steps(dense, squares), blurred = steps(soft, squares);
  const share = (n) => ((100 * n) / (dense.width * dense.height)).toFixed(2);
  console.log(
    `  ${name.padEnd(34)} ${String(largest).padStart(7)} ${share(over8).padStart(7)} ${share(over32).padStart(8)}` +
      ` ${String(sharp.length).padStart(7)}  ${tenth(sharp).toFixed(2).padStart(18)} / ${tenth(blurred).toFixed(2).padEnd(16)}` +
      `  ${median(sharp).toFixed(2)} / ${median(blurred).toFixed(2)}`,
  );
}
