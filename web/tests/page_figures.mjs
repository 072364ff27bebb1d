// Prints the web page's figures: its transfer size (raw and as the build precompressed it), the
// bytes a first visit takes (the page and its service worker's copy) against them, what the
// sheet of how the tricks work adds, the download bar's first paint and first move, load to
// first frame in headless Chromium, still screens against a static page and a page clearing its
// canvas every frame, and the CPU a second of the animated main screen costs in the browser
// (every Chromium process) beside the desktop program drawing the same screen at the same
// size in a real window. Run by scripts/web-bench.sh, which builds both first.
// PARLOUR_BENCH_RUNS=N sets the runs of each figure (5); PARLOUR_BENCH_ONLY_BYTES=1 stops after
// the sizes, the first visit's bytes and what the sheet of how the tricks work adds;
// PARLOUR_BENCH_ONLY_DOWNLOAD=1 after the download's bar (its first paint and first move).
import { spawn } from "node:child_process";
import { existsSync, readFileSync, readdirSync, statSync, writeFileSync, mkdtempSync, rmSync, symlinkSync } from "node:fs";
import { join, resolve } from "node:path";
import { tmpdir } from "node:os";
import { launch } from "./browser.mjs";
import { serve } from "../serve.mjs";
import { chromiumPath, pageDir, pagePoint, repoRoot, sleep } from "./page_harness.mjs";
import { countWebGlCalls } from "./webgl_calls.mjs";

const RUNS = Number(process.env.PARLOUR_BENCH_RUNS || 5);
const VIEW = { width: 390, height: 844 };
const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return { min: s[0], median: s[Math.floor(s.length / 2)], max: s[s.length - 1] };
};
const show = (st, unit, digits = 0) =>
  `median ${st.median.toFixed(digits)} ${unit} (min ${st.min.toFixed(digits)}, max ${st.max.toFixed(digits)})`;

// CPU seconds (user + system) of a process and all its descendants, in all and by Chromium's
// process type (the renderer runs the game; the GPU process draws its WebGL).
const TICK = 100;  // clock ticks a second (Linux's USER_HZ)
function treeCpu(root, byType = {}) {
  const parent = new Map(), cpu = new Map(), type = new Map();
  for (const d of readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const f = readFileSync(`/proc/${d}/stat`, "utf8");
      const rest = f.slice(f.lastIndexOf(")") + 2).split(" ");
      parent.set(Number(d), Number(rest[1]));
      cpu.set(Number(d), (Number(rest[11]) + Number(rest[12])) / TICK);
      const t = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${d}/cmdline`, "utf8"));
      type.set(Number(d), t ? t[1] : "browser");
    } catch {}
  }
  let total = 0;
  for (const [pid, c] of cpu) {
    for (let p = pid; p; p = parent.get(p))
      if (p === root) {
        total += c;
        byType[type.get(pid)] = (byType[type.get(pid)] || 0) + c;
        break;
      }
  }
  return total;
}

// A file's size as it is, and as its precompressed copies (none: as it is).
const sizeOf = (f) => readFileSync(join(pageDir, f)).length;
const copySize = (f, suffix) => (existsSync(join(pageDir, f + suffix)) ? sizeOf(f + suffix) : sizeOf(f));

function transfer() {
  console.log("== transfer size of the page (brotli and gzip: the build's precompressed copies)");
  let raw = 0, br = 0, gz = 0;
  // Every file, those in the page's folders too (the sheet's pictures).
  for (const f of readdirSync(pageDir, { recursive: true }).sort()) {
    if (/\.(br|gz)$/.test(f) || statSync(join(pageDir, f)).isDirectory()) continue;
    raw += sizeOf(f);
    br += copySize(f, ".br");
    gz += copySize(f, ".gz");
    console.log(`  ${f.padEnd(22)} ${(sizeOf(f) / 1e6).toFixed(3)} MB  brotli ${(copySize(f, ".br") / 1e6).toFixed(3)} MB  gzip ${(copySize(f, ".gz") / 1e6).toFixed(3)} MB`);
  }
  console.log(`  whole page             ${(raw / 1e6).toFixed(2)} MB  brotli ${(br / 1e6).toFixed(2)} MB  gzip ${(gz / 1e6).toFixed(2)} MB`);
}

// The first visit, counted by the server: every byte it sends (headers too) from the page's
// address to the service worker holding its copy, against the files the worker keeps.
async function firstVisit() {
  const worker = readFileSync(join(pageDir, "service-worker.js"), "utf8");
  // At device scale 3 (below) the screen is dense: the worker keeps the 2x art too.
  const list = (name) => JSON.parse(new RegExp(`const ${name} = (\\[[^\\]]*\\]);`).exec(worker)[1]);
  const files = list("FILES").concat(list("DENSE_FILES"), "service-worker.js");
  const raw = files.reduce((sum, f) => sum + sizeOf(f), 0);
  const br = files.reduce((sum, f) => sum + copySize(f, ".br"), 0);
  const gz = files.reduce((sum, f) => sum + copySize(f, ".gz"), 0);
  const visits = [], encodings = new Set();
  for (let i = 0; i < RUNS; ++i) {
    const server = await serve({ root: pageDir, host: "127.0.0.1", port: 0, log: false });
    const sockets = [];
    server.on("connection", (socket) => sockets.push(socket));
    server.on("request", (req) => encodings.add(req.headers["accept-encoding"] || "none"));
    const browser = await launch({ executablePath: chromiumPath(), viewport: { ...VIEW, deviceScaleFactor: 3 } });
    await browser.page.goto(`http://127.0.0.1:${server.address().port}/parlour.html`);
    await browser.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      return (await (await caches.open(names.find((n) => n.startsWith("parlour-")))).keys()).length;
    });
    visits.push(sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0));
    await browser.close();
    server.close();
    server.closeAllConnections();
  }
  const st = stats(visits);
  console.log(`== the first visit's bytes (${RUNS} fresh browsers; Accept-Encoding: ${[...encodings].join(" / ")})`);
  console.log(`  the worker's files: ${(raw / 1e6).toFixed(3)} MB raw, ${(br / 1e6).toFixed(3)} MB brotli, ${(gz / 1e6).toFixed(3)} MB gzip`);
  console.log(`  first visit: ${show({ min: st.min / 1e6, median: st.median / 1e6, max: st.max / 1e6 }, "MB", 3)}`);
  console.log(`  ratio to the raw files ${(st.median / raw).toFixed(3)}, to the brotli copies ${(st.median / br).toFixed(3)}`);
}

// The download's bar on a first visit: the first paint after navigation (the bar is in it,
// from the page's own markup) and the bar's first move, unthrottled and on a slow phone
// connection (150 ms, 200 KB/s), each beside the first paint of a page of one line of words
// (bench/page/words.html) in the same browser. A fresh browser's first navigation also pays
// for the browser's own start (its graphics process): each run opens the words page once
// before it measures.
async function downloadBar(base) {
  const anchors = await serve({ root: join(repoRoot, "bench", "page"), host: "127.0.0.1", port: 0, log: false });
  const words = `http://127.0.0.1:${anchors.address().port}/words.html`;
  console.log(`== the download's bar: first paint and first move after navigation (${RUNS} fresh browsers each)`);
  const firstPaint = (page) =>
    page.waitForFunction(() => {
      const p = performance.getEntriesByName("first-contentful-paint")[0];
      return p && p.startTime;
    }, null, { timeout: 60000, polling: 20 });
  try {
    for (const [name, conditions] of [
      ["unthrottled", null],
      ["150 ms, 200 KB/s", { offline: false, latency: 150, downloadThroughput: 200e3, uploadThroughput: 50e3 }],
    ]) {
      const paints = [], moves = [], floors = [];
      for (let i = 0; i < RUNS; ++i) {
        const browser = await launch({ executablePath: chromiumPath(), viewport: { ...VIEW, deviceScaleFactor: 3 } });
        const page = browser.page;
        if (conditions) {
          await page.send("Network.enable");
          await page.send("Network.emulateNetworkConditions", conditions);
        }
        await page.goto(words);
        await firstPaint(page);
        await page.goto(words);
        floors.push(await firstPaint(page));
        // The moment the page first counts bytes on its bar.
        await page.addInitScript(() => {
          const seen = new MutationObserver(() => {
            const b = document.getElementById("download");
            if (b && Number(b.getAttribute("aria-valuenow")) > 0 && !window.__moved) {
              window.__moved = performance.now();
              seen.disconnect();
            }
          });
          seen.observe(document, { childList: true, subtree: true, attributes: true });
        });
        await page.goto(`${base}/parlour.html`);
        paints.push(await firstPaint(page));
        moves.push(await page.waitForFunction(() => window.__moved, null, { timeout: 60000, polling: 20 }));
        await browser.close();
      }
      console.log(`  ${name}: the page's first paint ${show(stats(paints), "ms")}, ` +
                  `${(stats(paints).median / stats(floors).median).toFixed(2)} x a line of words' (${show(stats(floors), "ms")}); ` +
                  `the bar moves ${show(stats(moves), "ms")}`);
    }
  } finally {
    anchors.close();
  }
}

// What the sheet of how the tricks work adds to the page: its script, its page and its
// pictures, kept by the service worker (so fetched on the first visit by the worker's install).
function sheetBytes() {
  console.log("== what the sheet of how the tricks work adds to the page");
  const files = ["tricks-sheet.js", "tricks.html",
                 ...readdirSync(join(pageDir, "screenshots")).sort().map((f) => `screenshots/${f}`)];
  let raw = 0, br = 0;
  for (const f of files) {
    raw += sizeOf(f);
    br += copySize(f, ".br");
  }
  const worker = readFileSync(join(pageDir, "service-worker.js"), "utf8");
  const kept = JSON.parse(/const FILES = (\[[^\]]*\]);/.exec(worker)[1]);
  const keptBr = kept.reduce((sum, f) => sum + copySize(f, ".br"), 0);
  console.log(`  ${files.length} files: ${(raw / 1e3).toFixed(1)} kB raw, ${(br / 1e3).toFixed(1)} kB as sent (brotli where it helps); ` +
              `${(100 * br / keptBr).toFixed(1)} % of the ${(keptBr / 1e6).toFixed(2)} MB the worker keeps as sent`);
}

// Load to first frame against the static page's first paint (bench/page/static.html: one
// full-screen WebGL canvas cleared once), both from the same server, in pairs taken in turn
// (which goes first changes every pair), each page in a fresh browser (each pays for starting
// the browser's graphics, as a first visit does), each timed from the start of its navigation
// by its own clock to the moment its picture is drawn.
async function firstFrames() {
  // One folder for both: the page's files and the static page, linked.
  const root = mkdtempSync(join(tmpdir(), "parlour-first-frames-"));
  for (const f of readdirSync(pageDir)) symlinkSync(resolve(pageDir, f), join(root, f));
  symlinkSync(join(repoRoot, "bench", "page", "static.html"), join(root, "bench-static.html"));
  const server = await serve({ root, host: "127.0.0.1", port: 0, log: false });
  const base = `http://127.0.0.1:${server.address().port}`;
  // At a phone's 3 device pixels a CSS pixel the page fetches its denser art too (after it
  // starts); PARLOUR_BENCH_FIRST_FRAME_SCALE=1 measures a screen that shows the 1x art.
  const SCALE = Number(process.env.PARLOUR_BENCH_FIRST_FRAME_SCALE || 3);
  console.log(`== load to first frame against the static page's first paint (${RUNS} pairs, a fresh browser for each page, device scale ${SCALE})`);
  const game = [], floor = [], ratios = [];
  const drawn = {
    game: `${base}/parlour.html`,
    floor: `${base}/bench-static.html`,
  };
  // Each animation frame the page itself looks whether its picture is drawn (the game's first
  // frame run, the static page's clear), and notes the time.
  const watch = () => {
    const look = () => {
      const game = window.parlour && window.parlour.frames && window.parlour.frames() > 0;
      if (game || window.drawn === true) window.firstDrawnAt = performance.now();
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  };
  for (let i = 0; i < RUNS; ++i) {
    const t = {};
    for (const which of i % 2 ? ["floor", "game"] : ["game", "floor"]) {
      const browser = await launch({ executablePath: chromiumPath(), viewport: { ...VIEW, deviceScaleFactor: SCALE } });
      await browser.page.addInitScript(watch);
      await browser.page.goto(drawn[which]);
      await browser.page.waitForFunction(() => window.firstDrawnAt !== undefined, null, { timeout: 30000 });
      t[which] = await browser.page.evaluate(() => window.firstDrawnAt);
      await browser.close();
    }
    game.push(t.game);
    floor.push(t.floor);
    ratios.push(t.game / t.floor);
  }
  server.close();
  rmSync(root, { recursive: true, force: true });
  console.log(`  the game's first frame  ${show(stats(game), "ms")}`);
  console.log(`  the static page         ${show(stats(floor), "ms")}`);
  console.log(`  ratio (each pair)       ${show(stats(ratios), "x", 3)}`);
  return stats(ratios);
}

// The browser: every Chromium process's CPU over five seconds of the animated main screen, once
// every image is decoded (the page decodes them between frames during the first seconds).
async function browserMainScreen(base) {
  const samples = [], renderer = [], gpu = [];
  for (let i = 0; i < RUNS; ++i) {
    const browser = await launch({ executablePath: chromiumPath(), viewport: { ...VIEW, deviceScaleFactor: 1 } });
    const root = browser.pid;
    const page = browser.page;
    await page.goto(`${base}/parlour.html`);
    await page.waitForFunction(() => window.parlour.gameSeconds() >= 9.0, null, { timeout: 60000, polling: 20 });
    const p = pagePoint(VIEW, 122, 120);
    await page.tap(p.x, p.y);
    await page.waitForFunction(() => window.parlour.gameSeconds() >= 20.0, null, { polling: 20 });
    const t0 = {}, t1 = {};
    const c0 = treeCpu(root, t0), g0 = await page.evaluate(() => window.parlour.gameSeconds());
    await page.waitForFunction(() => window.parlour.gameSeconds() >= 25.0, null, { polling: 20 });
    const c1 = treeCpu(root, t1), g1 = await page.evaluate(() => window.parlour.gameSeconds());
    samples.push((c1 - c0) / (g1 - g0));
    renderer.push(((t1.renderer || 0) - (t0.renderer || 0)) / (g1 - g0));
    gpu.push(((t1["gpu-process"] || 0) - (t0["gpu-process"] || 0)) / (g1 - g0));
    await browser.close();
  }
  return { all: stats(samples), renderer: stats(renderer), gpu: stats(gpu) };
}

// Still screens against the page's floors, each in a fresh browser: every Chromium process's CPU
// over five seconds of wall time, as a share of one core, with the animation frames the game
// ran and the WebGL calls the page made meanwhile. The floors (bench/page/): a static page with
// one full-screen canvas, and the same canvas cleared every animation frame.
const STILL_RUNS = Number(process.env.PARLOUR_BENCH_STILL_RUNS || 3);
// Every row is measured at the same age of its page (a page's first seconds cost the browser
// more, whatever it shows): once it has reached its moment, it waits until this many seconds
// after its navigation began.
const STILL_AGE = Number(process.env.PARLOUR_BENCH_STILL_AGE || 30);
async function stillShare(url, reach) {
  const shares = [], frames = [], gl = [], ages = [];
  for (let i = 0; i < STILL_RUNS; ++i) {
    const browser = await launch({ executablePath: chromiumPath(), viewport: { ...VIEW, deviceScaleFactor: 1 } });
    const page = browser.page;
    await page.addInitScript(countWebGlCalls);
    await page.goto(url);
    await reach(page);
    await sleep(1000);
    const age = await page.evaluate(() => performance.now() / 1000);
    if (age < STILL_AGE) await sleep((STILL_AGE - age) * 1000);
    ages.push(await page.evaluate(() => performance.now() / 1000));
    const count = () => page.evaluate(() => ({
      frames: window.parlour ? window.parlour.frames() : 0, gl: window.__glCalls }));
    const c0 = treeCpu(browser.pid), k0 = await count(), w0 = Date.now();
    await sleep(5000);
    const c1 = treeCpu(browser.pid), k1 = await count(), w1 = Date.now();
    shares.push((100 * (c1 - c0)) / ((w1 - w0) / 1000));
    frames.push(k1.frames - k0.frames);
    gl.push((k1.gl - k0.gl) / ((w1 - w0) / 1000));
    await browser.close();
  }
  return { share: stats(shares), frames: stats(frames), gl: stats(gl), age: stats(ages) };
}
async function stillScreens(base) {
  const anchors = await serve({ root: join(repoRoot, "bench", "page"), host: "127.0.0.1", port: 0, log: false });
  const anchorBase = `http://127.0.0.1:${anchors.address().port}`;
  const tapAtTime = async (page, t, x, y) => {
    await page.waitForFunction((at) => window.parlour.gameSeconds() >= at, t, { timeout: 60000, polling: 20 });
    const p = pagePoint(VIEW, x, y);
    await page.tap(p.x, p.y);
  };
  const gameAt = (t) => async (page) =>
    page.waitForFunction((at) => window.parlour && window.parlour.gameSeconds() >= at, t, { timeout: 60000, polling: 20 });
  const rows = [
    ["static page, one full-screen canvas (the floor)", `${anchorBase}/static.html`, async () => {}],
    ["the same canvas cleared every animation frame", `${anchorBase}/cleared.html`, async () => {}],
    ["the game: trick selection at rest", `${base}/parlour.html?seed=1`, async (page) => {
      await tapAtTime(page, 9.0, 122, 120);
      await tapAtTime(page, 11.1, 649.56, 564.91);
      await gameAt(16.0)(page);
    }],
    ["the game: trick 1 waiting for a row", `${base}/parlour.html?seed=11`, async (page) => {
      await tapAtTime(page, 9.0, 122, 120);
      await tapAtTime(page, 11.1, 649.56, 564.91);
      await tapAtTime(page, 13.7, 369.02, 600);
      await gameAt(25.0)(page);
    }],
  ];
  console.log(`== still screens at ${VIEW.width} x ${VIEW.height}: % of a core over 5 s, all Chromium processes (${STILL_RUNS} runs each), each page ${STILL_AGE} s old or more`);
  let floor = 0;
  for (const [name, url, reach] of rows) {
    const r = await stillShare(url, reach);
    if (!floor) floor = r.share.median;
    console.log(`  ${name.padEnd(50)} ${show(r.share, "%", 2)}; ${(r.share.median / floor).toFixed(2)} x the floor; ` +
                `WebGL calls a second ${r.gl.median.toFixed(1)}; game frames ${r.frames.median}; ` +
                `page age ${r.age.median.toFixed(1)} s`);
  }
  anchors.close();
}

// The desktop program in a window of the same size, the same moments of the same screen.
async function desktopMainScreen() {
  const program = join(repoRoot, "build", "release", "desktop", "parlour");
  const dir = mkdtempSync(join(tmpdir(), "parlour-bench-"));
  const script = join(dir, "main.script");
  writeFileSync(script, "at 9 touch 122 120\nat 25.5 quit\n");
  const samples = [];
  for (let i = 0; i < RUNS; ++i) {
    const child = spawn(program, ["--size", `${VIEW.width}x${VIEW.height}`, "--mute", "--script", script],
                        { stdio: "ignore" });
    const started = Date.now();
    const at = (s) => sleep(Math.max(0, started + s * 1000 - Date.now()));
    await at(20);
    const c0 = treeCpu(child.pid);
    await at(25);
    const c1 = treeCpu(child.pid);
    samples.push((c1 - c0) / 5);
    await new Promise((ok) => child.on("exit", ok));
  }
  rmSync(dir, { recursive: true, force: true });
  return stats(samples);
}

const server = await serve({ root: pageDir, host: "127.0.0.1", port: 0, log: false });
const base = `http://127.0.0.1:${server.address().port}`;
try {
  transfer();
  await firstVisit();
  sheetBytes();
  if (process.env.PARLOUR_BENCH_ONLY_BYTES) process.exit(0);
  await downloadBar(base);
  if (process.env.PARLOUR_BENCH_ONLY_DOWNLOAD) process.exit(0);
  if (process.env.PARLOUR_BENCH_ONLY_FIRST_FRAME) {
    await firstFrames();
    process.exit(0);
  }
  await stillScreens(base);
  if (process.env.PARLOUR_BENCH_ONLY_STILL) process.exit(0);
  await firstFrames();
  console.log(`== the animated main screen at ${VIEW.width} x ${VIEW.height}: CPU a second of game time (${RUNS} runs each)`);
  const web = await browserMainScreen(base);
  const desktop = await desktopMainScreen();
  console.log(`  browser (all Chromium processes, WebGL on SwiftShader)  ${show(web.all, "s", 3)}`);
  console.log(`    of it the page's renderer (the game)                  ${show(web.renderer, "s", 3)}`);
  console.log(`    of it the GPU process (WebGL drawn in software)       ${show(web.gpu, "s", 3)}`);
  console.log(`  desktop program (a window under X, Mesa's software GL)  ${show(desktop, "s", 3)}`);
  console.log(`  ratio browser / desktop (medians)                       ${(web.all.median / desktop.median).toFixed(2)}`);
} finally {
  server.close();
}
