// Packs the page's denser art (the 2x copies web/dense_art.sh made, in ART_DIR), each named
// "2x/<name>", in two packages (web/pack.mjs): OUT/parlour-2x-first.{data,json}, the loading
// screen's copies (the images of FIRST_LIST), which a dense screen's page fetches as soon as
// the game starts, and OUT/parlour-2x.{data,json}, the rest, sorted, fetched once the later
// package is in.
//
// Usage: node web/pack_dense.mjs ART_DIR FIRST_LIST OUT_DIR
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { listedNames, writePackage } from "./pack.mjs";

const [art, firstList, out] = process.argv.slice(2);
if (!out || process.argv.length > 5) {
  console.error("usage: node web/pack_dense.mjs ART_DIR FIRST_LIST OUT_DIR");
  process.exit(2);
}

try {
  const first = new Set(listedNames(readFileSync(firstList, "utf8")));
  const names = readdirSync(art).filter((n) => n.endsWith(".png")).sort();
  const files = (keep) => names.filter(keep).map((n) => ({ name: `2x/${n}`, path: join(art, n) }));
  writePackage(out, "parlour-2x-first", files((n) => first.has(n)));
  writePackage(out, "parlour-2x", files((n) => !first.has(n)));
} catch (e) {
  console.error(`parlour: cannot pack the page's 2x art: ${e.message}`);
  process.exit(1);
}
