// A browser that cannot run the game says why, in words, instead of a blank or forever-loading
// page: no JavaScript, no WebAssembly (as some phones' lockdown modes), no WebGL. Without
// JavaScript or WebAssembly nothing of the game is fetched. WebGL is looked for once the game's
// renderer is open (the page makes no context before the game's): there the game is fetched and
// starts, but never draws a frame, and its later package is never asked for.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, sleep } from "./page_harness.mjs";

const CASES = [
  {
    name: "no JavaScript",
    prepare: (page) => page.send("Emulation.setScriptExecutionDisabled", { value: true }),
    words: /needs JavaScript/,
  },
  {
    name: "no WebAssembly",
    // As a lockdown mode leaves it (Chromium's own switch for it no longer takes).
    prepare: (page) => page.addInitScript(() => { delete globalThis.WebAssembly; }),
    words: /needs WebAssembly/,
  },
  {
    name: "no WebGL",
    args: ["--disable-webgl", "--disable-3d-apis"],
    words: /needs WebGL/,
    startsBeforeTheCheck: true,
  },
];

for (const c of CASES) {
  test(`${c.name}: the page says what is missing and starts nothing`, async () => {
    const s = await startPage({ args: c.args || [] });
    const fetched = [];
    try {
      await s.page.send("Network.enable");
      s.page.cdp.on("Network.requestWillBeSent", (p, id) => id === s.page.sessionId && fetched.push(p.request.url));
      if (c.prepare) await c.prepare(s.page);
      await s.page.goto(`${s.base}/parlour.html`);
      // With scripts off the page's text is all there is to read. Without WebGL the words come
      // once the game's renderer opens, which on a busy machine takes its time: they are waited
      // for, then a little longer, for anything fetched that should not be.
      const read = async () => (await s.page.send("Runtime.evaluate", {
        expression: "document.body.innerText", returnByValue: true,
      })).result.value;
      let text = await read();
      for (const until = Date.now() + 20000; !c.words.test(text) && Date.now() < until;) {
        await sleep(100);
        text = await read();
      }
      await sleep(1000);
      text = await read();
      assert.match(text, c.words);
      assert.doesNotMatch(text, /loading/);
      const game = c.startsBeforeTheCheck ? /parlour-rest\.(json|data)$/ : /parlour(-rest)?\.(wasm|data|json)$/;
      assert.ok(!fetched.some((u) => game.test(u)), `nothing of the game fetched: ${fetched}`);
      const ran = await s.page.send("Runtime.evaluate", {
        expression: c.startsBeforeTheCheck
          ? "!!(window.Module && window.Module.calledRun && window.Module._parlour_frames() > 0)"
          : "!!(window.Module && window.Module.calledRun)",
        returnByValue: true,
      });
      assert.notEqual(ran.result && ran.result.value, true,
                      c.startsBeforeTheCheck ? "the game never draws a frame" : "the game never runs");
    } finally {
      await s.close();
    }
  });
}
