// The page's packages of files after the first: one file's bytes after another in STEM.data,
// and STEM.json naming each file's bytes in it ({"files": [{"name", "start", "end"}]}, names
// relative to the asset folder, in the order packed). parlour-page.js writes them into the
// game's files as they arrive.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

// The names of a list file (first_package.txt): one a line, "#" starting a comment.
export function listedNames(text) {
  return text.split("\n").map((l) => l.replace(/#.*/, "").trim()).filter((l) => l);
}

// Packs `files` ({name, path} each, in order) into OUT/STEM.data and OUT/STEM.json.
export function writePackage(out, stem, files) {
  const table = [];
  const parts = [];
  let at = 0;
  for (const { name, path } of files) {
    const bytes = readFileSync(path);
    table.push({ name, start: at, end: at + bytes.length });
    parts.push(bytes);
    at += bytes.length;
  }
  writeFileSync(join(out, `${stem}.data`), Buffer.concat(parts));
  writeFileSync(join(out, `${stem}.json`), JSON.stringify({ files: table }) + "\n");
}
