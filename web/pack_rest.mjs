// Packs the page's later files: every file of the asset folder that the first package does not
// hold (the game starts on that one; these arrive while the loading screen shows), sorted, into
// OUT/parlour-rest.data and OUT/parlour-rest.json (web/pack.mjs). The contact sheet, the icons
// and the denser copies' folder stay out, as from the first package.
//
// Usage: node web/pack_rest.mjs ASSET_DIR FIRST_LIST OUT_DIR
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { listedNames, writePackage } from "./pack.mjs";

const [assets, firstList, out] = process.argv.slice(2);
if (!out || process.argv.length > 5) {
  console.error("usage: node web/pack_rest.mjs ASSET_DIR FIRST_LIST OUT_DIR");
  process.exit(2);
}

const left = (name) => name === "contact_sheet.png" || name.startsWith("icon-");
try {
  const first = new Set(listedNames(readFileSync(firstList, "utf8")));
  const names = readdirSync(assets, { withFileTypes: true })
    .filter((e) => e.isFile() && !first.has(e.name) && !left(e.name))
    .map((e) => e.name)
    .sort();
  writePackage(out, "parlour-rest", names.map((name) => ({ name, path: join(assets, name) })));
} catch (e) {
  console.error(`parlour: cannot pack the page's later files: ${e.message}`);
  process.exit(1);
}
