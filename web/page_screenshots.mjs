// The web app manifest's screenshots (shown when the browser offers to install the page),
// made from the headless game: screenshot-narrow.png, the main screen as a phone shows it, and
// screenshot-wide.png, the main screen, the trick selection and the grid trick side by side as
// on a desktop. Both at half the design's size, to keep the page small.
//
// Usage: node web/page_screenshots.mjs PROGRAM ASSET_DIR SCRIPT OUT_DIR
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { deflateSync } from "node:zlib";
import { decodePng } from "./tests/png.mjs";

const SHOTS = ["main.png", "selection.png", "grid.png"];

// Half the size, each pixel the mean of four.
function half(img) {
  const w = img.width >> 1, h = img.height >> 1, data = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x)
      for (let c = 0; c < 4; ++c) {
        const at = (yy, xx) => img.data[((2 * y + yy) * img.width + 2 * x + xx) * 4 + c];
        data[(y * w + x) * 4 + c] = (at(0, 0) + at(0, 1) + at(1, 0) + at(1, 1) + 2) >> 2;
      }
  return { width: w, height: h, data };
}

// Pictures of one height side by side.
function sideBySide(images) {
  const height = images[0].height, width = images.reduce((sum, i) => sum + i.width, 0);
  const data = Buffer.alloc(width * height * 4);
  let left = 0;
  for (const img of images) {
    for (let y = 0; y < height; ++y)
      img.data.copy(data, (y * width + left) * 4, y * img.width * 4, (y + 1) * img.width * 4);
    left += img.width;
  }
  return { width, height, data };
}

const CRC = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length);
  head.write(type, 4, "latin1");
  let crc = -1;
  for (const b of Buffer.concat([head.subarray(4), body])) crc = CRC[(crc ^ b) & 0xff] ^ (crc >>> 8);
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE((crc ^ -1) >>> 0);
  return Buffer.concat([head, body, tail]);
}

// An RGB PNG (the screens are opaque), each row filtered by its difference from the one above.
function encodePng({ width, height, data }) {
  const stride = width * 3, rows = Buffer.alloc((stride + 1) * height);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const row = Buffer.alloc(stride);
    for (let x = 0; x < width; ++x)
      for (let c = 0; c < 3; ++c) row[x * 3 + c] = data[(y * width + x) * 4 + c];
    rows[y * (stride + 1)] = 2;  // "up"
    for (let i = 0; i < stride; ++i) rows[y * (stride + 1) + 1 + i] = (row[i] - prev[i]) & 0xff;
    prev = row;
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0)),
  ]);
}

const [program, assets, script, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node web/page_screenshots.mjs PROGRAM ASSET_DIR SCRIPT OUT_DIR");
  process.exit(2);
}
const dir = mkdtempSync(join(tmpdir(), "parlour-shots-"));
try {
  const run = spawnSync(resolve(program), ["--headless", "--assets", resolve(assets), "--seed", "3",
                                           "--script", resolve(script)], { cwd: dir, encoding: "utf8" });
  if (run.status !== 0) throw new Error(`the headless game failed (${run.status}): ${run.stderr}`);
  const shots = SHOTS.map((f) => half(decodePng(readFileSync(join(dir, f)))));
  writeFileSync(join(out, "screenshot-narrow.png"), encodePng(shots[0]));
  writeFileSync(join(out, "screenshot-wide.png"), encodePng(sideBySide(shots)));
} catch (e) {
  console.error(`parlour: cannot make the page's screenshots: ${e.message}`);
  process.exit(1);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
