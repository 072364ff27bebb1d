// After one visit the page plays with no network: the service worker keeps its files.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame, goToTrick, waitForLine } from "./page_harness.mjs";

test("after one visit the page loads offline and plays to the grid trick's deal", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base);
    const kept = await s.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("parlour-")));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    for (const f of ["/parlour.html", "/parlour.js", "/parlour.wasm", "/parlour.data"])
      assert.ok(kept.includes(f), `${f} is kept (${kept})`);

    await s.context.setOffline(true);
    s.server.close();  // and nothing to reach either
    await openGame(s.page, s.base, "?seed=9&log=1");
    await goToTrick(s.page, 3);
    await waitForLine(s.log, /^ 15 ==> \d+$/);
  } finally {
    await s.close();
  }
});
