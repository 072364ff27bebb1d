// Drives the built page in headless Chromium (./browser.mjs) as a phone would: a portrait viewport at the
// device's pixel ratio with touch, taps at points of the game's design space (768 x 1024,
// origin bottom left), and the page's console collected for the robots to read.
import { execFileSync } from "node:child_process";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, sleep } from "./browser.mjs";
import { serve } from "../serve.mjs";

export const repoRoot = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const pageDir = process.env.PARLOUR_PAGE_DIR || join(repoRoot, "build", "web", "page");
export const DESIGN = { width: 768, height: 1024 };
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3 };

// The browser: Chromium from PATH (or PARLOUR_CHROMIUM), kept off the closed network, drawing
// WebGL in software.
export function chromiumPath() {
  if (process.env.PARLOUR_CHROMIUM) return process.env.PARLOUR_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (install Debian's chromium, or set PARLOUR_CHROMIUM)");
}

// `args`: more of Chromium's switches (a browser without WebGL, say).
export async function startPage({ deviceScaleFactor = PHONE.deviceScaleFactor, root = pageDir, args = [] } = {}) {
  const server = await serve({ root, host: "127.0.0.1", port: 0, log: false });
  const port = server.address().port;
  const base = `http://127.0.0.1:${port}`;
  const browser = await launch({
    executablePath: chromiumPath(),
    viewport: { width: PHONE.width, height: PHONE.height, deviceScaleFactor },
    // As a phone's browser: no sound before the first gesture.
    args: ["--autoplay-policy=user-gesture-required", ...args],
  });
  const page = browser.page;
  const log = [];
  page.onConsole((text) => log.push(text));
  // Stops serving: the listening socket and every connection kept open.
  const stopServing = () => {
    server.close();
    server.closeAllConnections();
  };
  // Serves again at the same address (after stopServing).
  let again = null;
  const serveAgain = async () => {
    again = await serve({ root, host: "127.0.0.1", port, log: false });
  };
  const close = async () => {
    await browser.close();
    stopServing();
    if (again) {
      again.close();
      again.closeAllConnections();
    }
  };
  return { page, base, log, close, stopServing, serveAgain, server, pid: browser.pid };
}

// Waits for the game's first frame. (The page's scripts add to `window.parlour` one after
// another: a page still loading may have it without `frames`.)
export async function waitForFirstFrame(page) {
  await page.waitForFunction(
    () => window.parlour && typeof window.parlour.frames === "function" && window.parlour.frames() > 0,
    null, { timeout: 30000 });
}

// Opens the page and waits for the game's first frame.
export async function openGame(page, base, query = "") {
  const start = Date.now();
  await page.goto(`${base}/parlour.html${query}`);
  await waitForFirstFrame(page);
  return Date.now() - start;
}

// Where a design point lies in the page (CSS pixels): the design rectangle shown whole,
// scaled uniformly and centred, with black bars on the sides it does not fill.
export function pagePoint(viewport, x, y) {
  const s = Math.min(viewport.width / DESIGN.width, viewport.height / DESIGN.height);
  const ox = (viewport.width - DESIGN.width * s) / 2;
  const oy = (viewport.height - DESIGN.height * s) / 2;
  return { x: ox + x * s, y: oy + (DESIGN.height - y) * s };
}

export async function tap(page, x, y) {
  const p = pagePoint(page.viewportSize(), x, y);
  await page.tap(p.x, p.y);
}

export { sleep };

// Waits until the console holds a line matching `re` (after index `from`); returns its index.
export async function waitForLine(log, re, { from = 0, timeout = 20000 } = {}) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    for (let i = from; i < log.length; ++i) if (re.test(log[i])) return i;
    await sleep(50);
  }
  throw new Error(`no console line matching ${re} within ${timeout} ms; the console:\n` +
                  log.slice(-40).join("\n"));
}

// The deal lines " k ==> card" written from index `from` on, as a map k -> card.
export function dealLines(log, from, count) {
  const deal = new Map();
  for (let i = from; i < log.length && deal.size < count; ++i) {
    const m = /^ (\d+) ==> (\d+)$/.exec(log[i]);
    if (m) deal.set(Number(m[1]), Number(m[2]));
  }
  return deal;
}

// Game time in seconds (the game's fixed steps), and waiting for it: the robots keep to the
// game's own clock, whatever the machine's load does to the browser's frames.
export const gameSeconds = (page) => page.evaluate(() => window.parlour.gameSeconds());
export async function waitUntilGameTime(page, t, timeout = 60000) {
  await page.waitForFunction((at) => window.parlour.gameSeconds() >= at, t, { timeout, polling: 20 });
}
// Taps once the game's clock reaches t; gives the game time the touch landed at (read as soon
// as the page has it: the frame that takes it comes next). On a busy machine that is later
// than t, so a robot times its next tap from it, as a player waits for what a touch started.
export async function tapAt(page, t, x, y) {
  await waitUntilGameTime(page, t);
  await tap(page, x, y);
  return gameSeconds(page);
}

// From the loading screen to a trick: the loading screen's Play, the main screen's Play, and
// the trick's button on the selection screen (the times of the front screens' own scripts:
// each screen at rest 2 s and 2.5 s after the touch that opened it). Gives the game time the
// trick started at.
// `onScreen(name)`, when given, is awaited on the main screen and the selection, each at rest
// just before its button is tapped.
export const TRICK_BUTTON = { 1: [369.02, 600], 2: [369.02, 400], 3: [369.02, 200] };
export async function goToTrick(page, trick, onScreen = null) {
  const main = await tapAt(page, 9.0, 122, 120);
  await waitUntilGameTime(page, main + 2.0);
  if (onScreen) await onScreen("main screen");
  const selection = await tapAt(page, Math.max(11.1, main + 2.1), 649.56, 564.91);
  await waitUntilGameTime(page, selection + 2.5);
  if (onScreen) await onScreen("selection");
  return tapAt(page, Math.max(13.7, selection + 2.6), ...TRICK_BUTTON[trick]);
}
