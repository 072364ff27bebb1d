// The page's WebAssembly heap on the loading screen and at the grid trick's deal, on a 390 x
// 844 phone at device scale 1 (1x art) and 3 (2x art, in by then), and load to first frame at
// device scale 3 with and without the 2x art. Run after the page is built:
//   node bench/crisp/page_memory.mjs
import { startPage, openGame, goToTrick, waitUntilGameTime } from "../../web/tests/page_harness.mjs";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { tmpdir } from "node:os";
import { launch } from "../../web/tests/browser.mjs";
import { serve } from "../../web/serve.mjs";
import { chromiumPath, pageDir } from "../../web/tests/page_harness.mjs";

const heap = (page) => page.evaluate(() => window.Module.HEAP8.length);
console.log("== the page's WebAssembly heap, MB (390 x 844)");
for (const scale of [1, 3]) {
  const s = await startPage({ deviceScaleFactor: scale });
  try {
    await openGame(s.page, s.base, "?seed=4");
    const row = [];
    await waitUntilGameTime(s.page, 8.5);
    row.push(["loading", await heap(s.page)]);
    const entered = await goToTrick(s.page, 3);
    await waitUntilGameTime(s.page, entered + 7.5);
    row.push(["grid trick (after main and selection)", await heap(s.page)]);
    console.log(`  device scale ${scale} (${scale === 3 ? "2x" : "1x"} art): ` +
                row.map(([n, b]) => `${n} ${(b / 2 ** 20).toFixed(1)}`).join(", "));
  } finally {
    await s.close();
  }
}

// Load to first frame at device scale 3: the page as built (the 2x art's packages fetched as the
// game starts, drawn once they come); a page of 1x art only; and a page whose game waits for
// the loading screen's 2x copies before it starts (as though they were in the first package:
// written into the game's files before its start). 5 cold starts each in a fresh browser, the
// three pages in turns (which goes first changes every round).
const plain = mkdtempSync(join(tmpdir(), "parlour-page-1x-"));
cpSync(pageDir, plain, { recursive: true });
for (const f of readdirSync(plain)) if (f.startsWith("parlour-2x")) rmSync(join(plain, f));
const early = mkdtempSync(join(tmpdir(), "parlour-page-2x-first-"));
cpSync(pageDir, early, { recursive: true });
const script = join(early, "parlour-page.js");
const waits = readFileSync(script, "utf8")
  .replace("    first.then(function (bytes) {\n", `    Promise.all([first, fetched("parlour-2x-first.json", "json"),
                 fetched("parlour-2x-first.data", "arrayBuffer")]).then(function (got) {
      const bytes = got[0];
      Module.preRun = [function () {
        const data = new Uint8Array(got[2]);
        Module.FS_createPath("/assets", "2x", true, true);
        for (const f of got[1].files)
          Module.FS_createDataFile("/assets/2x", f.name.slice(3), data.subarray(f.start, f.end), true, true, true);
      }];
`)
  .replace('const first = denser(unpacked("parlour-2x-first"));', "const first = Promise.resolve();");
if (!waits.includes("Module.preRun") || !waits.includes("const first = Promise.resolve();")) {
  console.error("parlour: the page's script is not the one this benchmark knows");
  process.exit(1);
}
writeFileSync(script, waits);
const pages = [["as built (the 2x art after the start)", pageDir], ["without the 2x art", plain],
               ["the loading screen's 2x copies before the start", early]];
const servers = await Promise.all(pages.map(([, root]) => serve({ root, host: "127.0.0.1", port: 0, log: false })));
const times = pages.map(() => []);
console.log("== load to first frame at 390 x 844 x 3, ms (5 cold starts each, in turns)");
for (let i = 0; i < 5; ++i) {
  for (let k = 0; k < pages.length; ++k) {
    const which = (i + k) % pages.length;
    const browser = await launch({ executablePath: chromiumPath(), viewport: { width: 390, height: 844, deviceScaleFactor: 3 } });
    await browser.page.goto(`http://127.0.0.1:${servers[which].address().port}/parlour.html`);
    await browser.page.waitForFunction(() => window.parlour && window.parlour.frames() > 0, null, { polling: 5 });
    times[which].push(await browser.page.evaluate(() => performance.now()));
    await browser.close();
  }
}
for (const server of servers) {
  server.close();
  server.closeAllConnections();
}
pages.forEach(([name], which) => {
  const t = times[which].sort((a, b) => a - b);
  console.log(`  ${name}: median ${t[2].toFixed(0)} (min ${t[0].toFixed(0)}, max ${t[4].toFixed(0)})`);
});
rmSync(plain, { recursive: true, force: true });
rmSync(early, { recursive: true, force: true });

// The longest time between two of the browser's animation frames from the game's first frame to
// 3 s of game time (the loading screen, over which the 2x art arrives and its textures are made
// again), as built and with 1x art only, 5 cold starts each in turns.
const watchFrames = () => {
  window.frameGaps = [];
  let last = 0;
  const look = (t) => {
    const running = window.parlour && window.parlour.frames && window.parlour.frames() > 0;
    if (running && last) window.frameGaps.push(t - last);
    if (running) last = t;
    if (!running || window.parlour.gameSeconds() < 3) requestAnimationFrame(look);
    else window.framesDone = true;
  };
  requestAnimationFrame(look);
};
const plainAgain = mkdtempSync(join(tmpdir(), "parlour-page-1x-"));
cpSync(pageDir, plainAgain, { recursive: true });
for (const f of readdirSync(plainAgain)) if (f.startsWith("parlour-2x")) rmSync(join(plainAgain, f));
const gapPages = [["as built", pageDir], ["without the 2x art", plainAgain]];
const gapServers = await Promise.all(gapPages.map(([, root]) => serve({ root, host: "127.0.0.1", port: 0, log: false })));
const gaps = gapPages.map(() => []);
console.log("== the longest gap between animation frames, first frame to 3 s, 390 x 844 x 3, ms (5 cold starts each, in turns)");
for (let i = 0; i < 5; ++i) {
  for (let k = 0; k < gapPages.length; ++k) {
    const which = (i + k) % gapPages.length;
    const browser = await launch({ executablePath: chromiumPath(), viewport: { width: 390, height: 844, deviceScaleFactor: 3 } });
    await browser.page.addInitScript(watchFrames);
    await browser.page.goto(`http://127.0.0.1:${gapServers[which].address().port}/parlour.html`);
    await browser.page.waitForFunction(() => window.framesDone === true, null, { timeout: 60000 });
    gaps[which].push(await browser.page.evaluate(() => Math.max(...window.frameGaps)));
    await browser.close();
  }
}
for (const server of gapServers) {
  server.close();
  server.closeAllConnections();
}
gapPages.forEach(([name], which) => {
  const t = gaps[which].sort((a, b) => a - b);
  console.log(`  ${name}: median ${t[2].toFixed(0)} (min ${t[0].toFixed(0)}, max ${t[4].toFixed(0)})`);
});
rmSync(plainAgain, { recursive: true, force: true });
