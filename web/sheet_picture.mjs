// A picture of how the tricks work for the page's sheet: the screenshot at a quarter of its
// size (192 x 256 for the design's 768 x 1024), enough beside the words at a phone's width
// and a quarter of the bytes a full copy would add to the page's offline files.
//
// Usage: node web/sheet_picture.mjs SOURCE.png OUT.png
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { decodePng } from "./tests/png.mjs";
import { encodePng, half } from "./png_write.mjs";

const [source, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node web/sheet_picture.mjs SOURCE.png OUT.png");
  process.exit(2);
}
try {
  mkdirSync(dirname(out), { recursive: true });
  writeFileSync(out, encodePng(half(half(decodePng(readFileSync(source))))));
} catch (e) {
  console.error(`parlour: cannot make the sheet's picture ${out}: ${e.message}`);
  process.exit(1);
}
