// Packs the page's later files: every file of the asset folder that the first package does not
// hold (the game starts on that one; these arrive while the loading screen shows), one after
// another in OUT/parlour-rest.data, with OUT/parlour-rest.json naming each file's bytes in it
// ({"files": [{"name", "start", "end"}]}, names relative to the asset folder, sorted). The
// contact sheet, the icons and the denser copies' folder stay out, as from the first package.
//
// Usage: node web/pack_rest.mjs ASSET_DIR FIRST_LIST OUT_DIR
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [assets, firstList, out] = process.argv.slice(2);
if (!out || process.argv.length > 5) {
  console.error("usage: node web/pack_rest.mjs ASSET_DIR FIRST_LIST OUT_DIR");
  process.exit(2);
}

// The list's names: one a line, "#" starting a comment.
function listedNames(text) {
  return text.split("\n").map((l) => l.replace(/#.*/, "").trim()).filter((l) => l);
}

const left = (name) => name === "contact_sheet.png" || name.startsWith("icon-");
try {
  const first = new Set(listedNames(readFileSync(firstList, "utf8")));
  const names = readdirSync(assets, { withFileTypes: true })
    .filter((e) => e.isFile() && !first.has(e.name) && !left(e.name))
    .map((e) => e.name)
    .sort();
  const files = [];
  const parts = [];
  let at = 0;
  for (const name of names) {
    const bytes = readFileSync(join(assets, name));
    files.push({ name, start: at, end: at + bytes.length });
    parts.push(bytes);
    at += bytes.length;
  }
  writeFileSync(join(out, "parlour-rest.data"), Buffer.concat(parts));
  writeFileSync(join(out, "parlour-rest.json"), JSON.stringify({ files }) + "\n");
} catch (e) {
  console.error(`parlour: cannot pack the page's later files: ${e.message}`);
  process.exit(1);
}
