// The page's 2x art, as its packages hold it: every image twice its 1x size each way, and the
// same picture as the 1x file (a box-filtered downscale of it within a few levels), though
// quantized to a palette; the backgrounds and backdrops are left to their 1x files; the loading
// screen's copies in the package a dense screen fetches first.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { decodePng } from "./png.mjs";
import { pageDir, repoRoot } from "./page_harness.mjs";
import { assetDir } from "./card_match.mjs";

// The 2x art's files, from its two packages (the loading screen's first), each with its bytes.
const PACKAGES = ["parlour-2x-first", "parlour-2x"];
function packageFiles(stem) {
  const data = readFileSync(join(pageDir, `${stem}.data`));
  const table = JSON.parse(readFileSync(join(pageDir, `${stem}.json`), "utf8"));
  return table.files.map((f) => ({ name: f.name.replace(/^2x\//, ""), bytes: data.subarray(f.start, f.end) }));
}

// The mean difference of a channel between the 1x image and the 2x one averaged over 2 x 2
// blocks (colours weighted by their alpha, as they show), and the share of pixels off by more
// than a quarter of the range.
function likeness(one, two) {
  let total = 0, far = 0;
  for (let y = 0; y < one.height; ++y)
    for (let x = 0; x < one.width; ++x) {
      let worst = 0;
      for (let c = 0; c < 4; ++c) {
        let sum = 0;
        for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
          const i = ((2 * y + dy) * two.width + 2 * x + dx) * 4;
          sum += c === 3 ? two.data[i + 3] : (two.data[i + c] * two.data[i + 3]) / 255;
        }
        const i = (y * one.width + x) * 4;
        const mine = c === 3 ? one.data[i + 3] : (one.data[i + c] * one.data[i + 3]) / 255;
        const d = Math.abs(sum / 4 - mine);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > 64) ++far;
    }
  const pixels = one.width * one.height;
  return { mean: total / (pixels * 4), far: far / pixels };
}

test("the page's 2x art is twice each image's 1x size and the same picture, the loading screen's in the package fetched first", () => {
  const [first, rest] = PACKAGES.map(packageFiles);
  const files = [...first, ...rest];
  const images = readdirSync(assetDir).filter((f) => f.endsWith(".png") && !f.startsWith("icon-") && f !== "contact_sheet.png");
  const packed = new Set(files.map((f) => f.name));
  assert.equal(packed.size, files.length, "an image packed twice");
  const loading = new Set(readFileSync(join(repoRoot, "web", "first_package.txt"), "utf8").split("\n")
    .map((l) => l.replace(/#.*/, "").trim()).filter((l) => l.endsWith(".png")));
  for (const name of images) {
    const scenery = /_backdrop\.png$/.test(name) || ["loading_screen_bg.png", "MS_BG.png", "LS_BG.png", "play_screen_BG.png"].includes(name);
    assert.equal(packed.has(name), !scenery, `${name} ${scenery ? "is scenery, left at 1x" : "has no 2x copy"}`);
    if (!scenery)
      assert.equal(first.some((f) => f.name === name), loading.has(name),
                   `${name} ${loading.has(name) ? "is the loading screen's: not" : "is not the loading screen's, but"} in the first 2x package`);
  }
  for (const f of files) {
    const one = decodePng(readFileSync(join(assetDir, f.name)));
    const two = decodePng(f.bytes);
    assert.equal(two.width, 2 * one.width, `${f.name}: width`);
    assert.equal(two.height, 2 * one.height, `${f.name}: height`);
    const l = likeness(one, two);
    assert.ok(l.mean < 3 && l.far < 0.002, `${f.name}: ${l.mean.toFixed(2)} levels off on average, ` +
                                          `${(l.far * 100).toFixed(2)} % of pixels far from 1x`);
  }
});
