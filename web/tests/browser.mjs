// A small driver for headless Chromium over its DevTools protocol, with Debian's own pieces
// only (the chromium package and node-ws): it starts the browser, opens one page as a phone
// of a given size would show it, and offers what the page's tests need: navigate, evaluate,
// wait, tap, click, press a key, read the console, take screenshots, go offline.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

const require = createRequire(import.meta.url);
function loadWebSocket() {
  for (const name of ["ws", "/usr/share/nodejs/ws"]) {
    try {
      return require(name);
    } catch {}
  }
  throw new Error("no WebSocket module for Node.js (install Debian's node-ws)");
}
const WebSocket = loadWebSocket();

export const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Kept off the closed network, drawing WebGL in software.
export const CHROMIUM_FLAGS = [
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run", "--no-default-browser-check", "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader", "--mute-audio",
];

class Session {
  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.pending = new Map();
    this.listeners = new Map();
    socket.on("message", (data) => {
      const m = JSON.parse(data.toString());
      if (m.id && this.pending.has(m.id)) {
        const { ok, fail, method } = this.pending.get(m.id);
        this.pending.delete(m.id);
        if (m.error) fail(new Error(`${method}: ${m.error.message}`));
        else ok(m.result);
      } else if (m.method) {
        for (const f of this.listeners.get(m.method) || []) f(m.params, m.sessionId);
      }
    });
    socket.on("close", () => {
      for (const { fail, method } of this.pending.values()) fail(new Error(`${method}: the browser went away`));
      this.pending.clear();
    });
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    return new Promise((ok, fail) => {
      this.pending.set(id, { ok, fail, method });
      this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    });
  }
  on(method, f) {
    if (!this.listeners.has(method)) this.listeners.set(method, []);
    this.listeners.get(method).push(f);
  }
}

// One page of the browser, talked to through its own session.
export class Page {
  constructor(cdp, targetId, sessionId, viewport) {
    this.cdp = cdp;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.viewport = { ...viewport };
    this.consoleListeners = [];
    cdp.on("Runtime.consoleAPICalled", (p, s) => {
      if (s !== sessionId) return;
      const text = p.args.map((a) => ("value" in a ? String(a.value) : a.description || "")).join(" ");
      for (const f of this.consoleListeners) f(text);
    });
    cdp.on("Runtime.exceptionThrown", (p, s) => {
      if (s !== sessionId) return;
      const d = p.exceptionDetails;
      const text = `pageerror: ${(d.exception && d.exception.description) || d.text}`;
      for (const f of this.consoleListeners) f(text);
    });
  }
  send(method, params) {
    return this.cdp.send(method, params, this.sessionId);
  }
  onConsole(f) {
    this.consoleListeners.push(f);
  }

  // A phone's screen (`mobile`, with touch), or a desktop window's (a mouse, no touch).
  async setViewport({ width, height, deviceScaleFactor, mobile = true, touch = mobile }) {
    this.viewport = { width, height, deviceScaleFactor };
    await this.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor, mobile });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: touch, maxTouchPoints: touch ? 5 : 1 });
  }
  viewportSize() {
    return { width: this.viewport.width, height: this.viewport.height };
  }

  // Navigates and waits for the page's load event.
  async goto(url) {
    const loaded = new Promise((ok) => {
      const f = (p, s) => s === this.sessionId && ok();
      this.cdp.on("Page.loadEventFired", f);
    });
    const r = await this.send("Page.navigate", { url });
    if (r.errorText) throw new Error(`cannot open ${url}: ${r.errorText}`);
    await Promise.race([loaded, sleep(30000)]);
  }
  // A page that is leaving (the one being navigated away from, kept in the back-forward cache
  // until the next one commits) is no longer the tab's active page, and the Page domain
  // refuses it ("Not attached to an active page"); asked again a moment later, the page that
  // took its place answers.
  async sendToActivePage(method, params) {
    const end = Date.now() + 10000;
    for (;;) {
      try {
        return await this.send(method, params);
      } catch (e) {
        if (!/Not attached to an active page/.test(e.message) || Date.now() > end) throw e;
        await sleep(50);
      }
    }
  }
  async goBack() {
    const h = await this.sendToActivePage("Page.getNavigationHistory");
    if (h.currentIndex < 1) throw new Error("nothing to go back to");
    await this.sendToActivePage("Page.navigateToHistoryEntry", { entryId: h.entries[h.currentIndex - 1].id });
  }
  // The tab's address, from the browser (which knows it whichever page is active).
  async url() {
    const { targetInfo } = await this.cdp.send("Target.getTargetInfo", { targetId: this.targetId });
    return targetInfo.url;
  }
  async addInitScript(fn) {
    await this.send("Page.addScriptToEvaluateOnNewDocument", { source: `(${fn})();` });
  }

  // Runs `fn(arg)` in the page (awaiting a promise it returns); its value comes back as JSON.
  async evaluate(fn, arg) {
    const r = await this.send("Runtime.evaluate", {
      expression: `(${fn})(${arg === undefined ? "" : JSON.stringify(arg)})`,
      awaitPromise: true,
      returnByValue: true,
    });
    if (r.exceptionDetails)
      throw new Error(`in the page: ${(r.exceptionDetails.exception && r.exceptionDetails.exception.description) || r.exceptionDetails.text}`);
    return r.result.value;
  }
  // Polls `fn(arg)` in the page until it gives a true value.
  async waitForFunction(fn, arg, { timeout = 30000, polling = 50 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      let value;
      try {
        value = await this.evaluate(fn, arg);
      } catch (e) {
        // A page being replaced has no context for a moment.
        if (!/context|destroyed|navigat/i.test(e.message)) throw e;
      }
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${fn}`);
      await sleep(polling);
    }
  }

  async touch(type, x, y) {
    await this.send("Input.dispatchTouchEvent", {
      type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }],
    });
  }
  async tap(x, y) {
    await this.touch("touchStart", x, y);
    await this.touch("touchEnd", x, y);
  }
  async click(x, y) {
    await this.send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y });
    for (const type of ["mousePressed", "mouseReleased"])
      await this.send("Input.dispatchMouseEvent", { type, x, y, button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
  }
  async pressKey(key, code, keyCode) {
    for (const type of ["rawKeyDown", "keyUp"])
      await this.send("Input.dispatchKeyEvent", { type, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }
  async screenshot() {
    const r = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(r.data, "base64");
  }
  async setOffline(offline) {
    await this.send("Network.enable");
    await this.send("Network.emulateNetworkConditions", {
      offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
  }
}

// Starts Chromium (headless, its own fresh user data folder) with one page of `viewport`.
export async function launch({ executablePath, viewport, args = [] }) {
  const userData = mkdtempSync(join(tmpdir(), "parlour-chromium-"));
  const flags = [
    "--headless=new", "--remote-debugging-port=0", `--user-data-dir=${userData}`,
    ...CHROMIUM_FLAGS, ...args, "about:blank",
  ];
  // Chromium's own sandbox cannot start as root; the project's users are not root.
  if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
  const child = spawn(executablePath, flags, { stdio: ["ignore", "ignore", "pipe"] });
  const endpoint = await new Promise((ok, fail) => {
    let text = "";
    const timer = setTimeout(() => fail(new Error(`Chromium did not start:\n${text}`)), 30000);
    child.stderr.on("data", (d) => {
      text += d.toString();
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        ok(m[1]);
      }
    });
    child.on("exit", (code) => fail(new Error(`Chromium ended (${code}):\n${text}`)));
  });
  child.stderr.resume();
  const socket = new WebSocket(endpoint, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
  await new Promise((ok, fail) => {
    socket.once("open", ok);
    socket.once("error", fail);
  });
  const cdp = new Session(socket);
  const { targetInfos } = await cdp.send("Target.getTargets");
  const first = targetInfos.find((t) => t.type === "page");
  const { sessionId } = await cdp.send("Target.attachToTarget", { targetId: first.targetId, flatten: true });
  const page = new Page(cdp, first.targetId, sessionId, viewport);
  await page.send("Page.enable");
  await page.send("Runtime.enable");
  await page.setViewport(viewport);

  const exited = new Promise((ok) => child.once("exit", ok));
  const close = async () => {
    try {
      await Promise.race([cdp.send("Browser.close"), sleep(3000)]);
    } catch {}
    socket.terminate();
    await Promise.race([exited, sleep(5000)]);
    if (child.exitCode === null && child.signalCode === null) {
      child.kill("SIGKILL");
      await exited;
    }
    // Its helper processes may still be leaving files behind for a moment.
    rmSync(userData, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  };
  return { page, pid: child.pid, userData, close };
}
