// The page's WebAssembly heap on the loading screen and at the grid trick's deal, on a 390 x
// 844 phone at device scale 1 (1x art) and 3 (2x art), and load to first frame at device
// scale 3 with and without the 2x art. Run after the page is built:
//   node bench/crisp/page_memory.mjs
import { startPage, openGame, goToTrick, waitUntilGameTime } from "../../web/tests/page_harness.mjs";
import { cpSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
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

// Load to first frame at device scale 3, with the 2x art's package (loaded before the game
// starts) and without it (the page as it was), 5 cold starts each in a fresh browser.

const plain = mkdtempSync(join(tmpdir(), "parlour-page-1x-"));
cpSync(pageDir, plain, { recursive: true });
for (const f of readdirSync(plain)) if (f.startsWith("parlour-2x")) rmSync(join(plain, f));
console.log("== load to first frame at 390 x 844 x 3, ms (5 cold starts each)");
for (const [name, root] of [["without the 2x package", plain], ["with it", pageDir]]) {
  const server = await serve({ root, host: "127.0.0.1", port: 0, log: false });
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const browser = await launch({ executablePath: chromiumPath(), viewport: { width: 390, height: 844, deviceScaleFactor: 3 } });
    await browser.page.goto(`http://127.0.0.1:${server.address().port}/parlour.html`);
    await browser.page.waitForFunction(() => window.parlour && window.parlour.frames() > 0, null, { polling: 5 });
    times.push(await browser.page.evaluate(() => performance.now()));
    await browser.close();
  }
  server.close();
  server.closeAllConnections();
  times.sort((a, b) => a - b);
  console.log(`  ${name}: median ${times[2].toFixed(0)} (min ${times[0].toFixed(0)}, max ${times[4].toFixed(0)})`);
}
rmSync(plain, { recursive: true, force: true });
