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
import { decodePng } from "./tests/png.mjs";
import { encodePng, half } from "./png_write.mjs";

const SHOTS = ["main.png", "selection.png", "grid.png"];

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
