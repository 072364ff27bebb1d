// When a page's WebGL context is ready, by when and how it is asked for: the static page's way
// (at once, before the page has shown anything), after the page has shown a first frame (asked
// from a timer at 60 or 150 ms), after a busy wait of 150 ms (no frame shown before it), and on
// the game's own markup with its scripts taken out (asked from a timer at 60 ms, once the page
// has shown its download bar). Each in a fresh browser, in turns, at device scale 1; each row
// gives the medians of the moment asked, the wait inside getContext and the moment it returned,
// from the start of the navigation.
//   node bench/page/context_timing.mjs [page folder]   (default build/web/page)
//   PARLOUR_BENCH_RUNS=N (default 8)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launch } from "../../web/tests/browser.mjs";
import { chromiumPath } from "../../web/tests/page_harness.mjs";
import { serve } from "../../web/serve.mjs";

const pageDir = resolve(process.argv[2] || "build/web/page");
const RUNS = Number(process.env.PARLOUR_BENCH_RUNS || 8);

const head = '<!doctype html><html><head><meta charset="utf-8">' +
  '<meta name="viewport" content="width=device-width">' +
  "<style>html, body { margin: 0; height: 100%; background: #000; }</style></head><body>";
const ask = 'const c = document.createElement("canvas"); c.width = 390; c.height = 844; ' +
  'const t0 = performance.now(); c.getContext("webgl"); ' +
  "window.asked = [t0, performance.now()];";
// Asked from a timer once the page's clock passes `at` ms: the page shows frames meanwhile.
const later = (at) => `<script>(function () { const tick = () => { if (performance.now() < ${at}) ` +
  `return setTimeout(tick, 2); ${ask} }; setTimeout(tick, 2); })();</script>`;
const busy = (ms) => `<script>{ const until = performance.now() + ${ms}; ` +
  `while (performance.now() < until) {} ${ask} }</script>`;

const markup = readFileSync(join(pageDir, "parlour.html"), "utf8")
  .replace(/<script src="[^"]*" defer><\/script>/g, "")
  .replace(/<link rel="preload"[^>]*>/g, "");
const pages = {
  "at once, before any frame": head + `<script>${ask}</script></body></html>`,
  "after a frame, from 60 ms": head + later(60) + "</body></html>",
  "after a frame, from 150 ms": head + later(150) + "</body></html>",
  "after a busy wait of 150 ms": head + busy(150) + "</body></html>",
  "the game's markup, from 60 ms": markup.replace("<head>", "<head>" + later(60)),
};

const root = mkdtempSync(join(tmpdir(), "parlour-context-timing-"));
const names = Object.keys(pages);
names.forEach((name, i) => writeFileSync(join(root, `${i}.html`), pages[name]));
const server = await serve({ root, host: "127.0.0.1", port: 0, log: false });
const base = `http://127.0.0.1:${server.address().port}`;
const got = names.map(() => []);
try {
  for (let run = 0; run < RUNS; ++run) {
    const order = names.map((_, i) => i);
    if (run % 2) order.reverse();
    for (const i of order) {
      const browser = await launch({ executablePath: chromiumPath(),
        viewport: { width: 390, height: 844, deviceScaleFactor: 1 } });
      try {
        await browser.page.goto(`${base}/${i}.html`);
        await browser.page.waitForFunction(() => window.asked !== undefined, null, { timeout: 30000 });
        got[i].push(await browser.page.evaluate(() => window.asked));
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  server.close();
  rmSync(root, { recursive: true, force: true });
}

const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[s.length >> 1]; };
console.log(`== a WebGL context: asked, waited for, ready (ms from navigation; medians of ${RUNS} fresh browsers)`);
names.forEach((name, i) => {
  const r = got[i];
  const [at, wait, ready] = [median(r.map((x) => x[0])), median(r.map((x) => x[1] - x[0])), median(r.map((x) => x[1]))];
  console.log(`  ${name.padEnd(30)} asked ${at.toFixed(0).padStart(4)}  waited ${wait.toFixed(0).padStart(4)}  ready ${ready.toFixed(0).padStart(4)}`);
});
