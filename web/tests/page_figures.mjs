// Prints the web page's figures: its transfer size (raw and gzipped), load to first frame in
// headless Chromium, and the CPU a second of the animated main screen costs in the browser
// (every Chromium process) beside the desktop program drawing the same screen at the same
// size in a real window. Run by scripts/web-bench.sh, which builds both first.
import { spawn } from "node:child_process";
import { readFileSync, readdirSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join } from "node:path";
import { tmpdir } from "node:os";
import { launch } from "./browser.mjs";
import { serve } from "../serve.mjs";
import { chromiumPath, pageDir, pagePoint, repoRoot, sleep } from "./page_harness.mjs";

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

function transfer() {
  console.log("== transfer size of the page");
  let raw = 0, gz = 0;
  for (const f of readdirSync(pageDir).sort()) {
    const body = readFileSync(join(pageDir, f));
    const z = gzipSync(body, { level: 9 }).length;
    raw += body.length;
    gz += z;
    console.log(`  ${f.padEnd(22)} ${(body.length / 1e6).toFixed(3)} MB  gzipped ${(z / 1e6).toFixed(3)} MB`);
  }
  console.log(`  whole page             ${(raw / 1e6).toFixed(2)} MB  gzipped ${(gz / 1e6).toFixed(2)} MB`);
}

async function firstFrames(base) {
  console.log(`== load to first frame (${RUNS} cold starts, a fresh browser each)`);
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    const browser = await launch({ executablePath: chromiumPath(), viewport: { ...VIEW, deviceScaleFactor: 3 } });
    const page = browser.page;
    await page.goto(`${base}/parlour.html`);
    await page.waitForFunction(() => window.parlour && window.parlour.frames() > 0, null, { polling: 5 });
    // From the start of navigation, by the page's own clock.
    times.push(await page.evaluate(() => performance.now()));
    await browser.close();
  }
  console.log(`  ${show(stats(times), "ms")}`);
  return stats(times);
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
  await firstFrames(base);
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
