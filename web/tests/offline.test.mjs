// After one visit the page plays with no network: the service worker keeps its files, fetched
// once on that visit, and a new build replaces them cleanly.
import { test } from "node:test";
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startPage, openGame, goToTrick, waitForLine, pageDir, sleep } from "./page_harness.mjs";

// The files the service worker keeps, as the build named them: on a dense screen (the phone
// these tests play on, at device scale 3) the 2x art's too.
function keptFiles(root = pageDir, dense = true) {
  const worker = readFileSync(join(root, "service-worker.js"), "utf8");
  const list = (name) => JSON.parse(new RegExp(`const ${name} = (\\[[^\\]]*\\]);`).exec(worker)[1]);
  return list("FILES").concat(dense ? list("DENSE_FILES") : [], "service-worker.js");
}

test("the first visit fetches each file once, and after it the page loads offline and plays to the grid trick's deal", async () => {
  const s = await startPage();
  // Every byte the server sends (headers too), and each answer by file.
  const sockets = [];
  const answers = [];
  s.server.on("connection", (socket) => sockets.push(socket));
  s.server.on("request", (req, res) => res.on("finish", () => answers.push({ path: req.url.split("?")[0], status: res.statusCode })));
  try {
    await openGame(s.page, s.base);
    const kept = await s.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("parlour-")));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    for (const f of ["/parlour.html", "/parlour.js", "/parlour.wasm", "/parlour.data", "/parlour-2x.data"])
      assert.ok(kept.includes(f), `${f} is kept (${kept})`);

    const sent = sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0);
    const files = keptFiles().reduce((sum, f) => sum + statSync(join(pageDir, f)).size, 0);
    assert.ok(sent <= 1.05 * files, `the first visit took ${sent} bytes for ${files} bytes of files`);
    for (const f of keptFiles()) {
      const whole = answers.filter((a) => a.path === `/${f}` && a.status === 200).length;
      assert.ok(whole <= 1, `${f} was sent ${whole} times: ${JSON.stringify(answers)}`);
    }

    await s.page.setOffline(true);
    s.stopServing();  // and nothing to reach either
    await openGame(s.page, s.base, "?seed=9&log=1");
    await s.page.waitForFunction(() => window.parlour.denserFilesArrived === true, null, { timeout: 20000 });
    await goToTrick(s.page, 3);
    await waitForLine(s.log, /^ 15 ==> \d+$/);
  } finally {
    await s.close();
  }
});

test("a new build replaces the kept files all at once", async () => {
  // A copy of the page, which this test then rebuilds by hand: one file changed, and the
  // service worker named anew as the build names it.
  const root = mkdtempSync(join(tmpdir(), "parlour-page-"));
  cpSync(pageDir, root, { recursive: true });
  const s = await startPage({ root });
  const keptState = () =>
    s.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = (await caches.keys()).filter((n) => n.startsWith("parlour-"));
      const script = await (await caches.open(names[0])).match("parlour-page.js");
      return { names, script: script ? await script.text() : "" };
    });
  try {
    await openGame(s.page, s.base);
    const first = await keptState();
    assert.equal(first.names.length, 1);

    const worker = join(root, "service-worker.js");
    const old = /const BUILD = "([^"]+)"/.exec(readFileSync(worker, "utf8"))[1];
    appendFileSync(join(root, "parlour-page.js"), "\n// the next build\n");
    writeFileSync(worker, readFileSync(worker, "utf8").replace(old, "nextbuild"));

    // The next visit finds the new worker; it takes over and drops the old files.
    await openGame(s.page, s.base);
    for (let tries = 0; tries < 200; ++tries) {
      const names = await s.page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0] === "parlour-nextbuild") break;
      await sleep(100);
    }
    const next = await keptState();
    assert.deepEqual(next.names, ["parlour-nextbuild"]);
    assert.match(next.script, /the next build/);
    await openGame(s.page, s.base);
    assert.match(await s.page.evaluate(() => fetch("parlour-page.js").then((r) => r.text())), /the next build/);
  } finally {
    await s.close();
    rmSync(root, { recursive: true, force: true });
  }
});
