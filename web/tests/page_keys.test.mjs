// The keyboard in the page: one tab order, the game's buttons in reading order and then the
// page's own controls; the arrows move among the game's buttons, a digit presses the answer
// button of its number; and none of the reach layer is drawn for a player who only touches.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame, sleep } from "./page_harness.mjs";
import { button, waitForTree, openGridAtItsRows, pressWhenThere, readTree, liveText } from "./ax_tree.mjs";

const KEYS = {
  Tab: { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9 },
  ArrowRight: { key: "ArrowRight", code: "ArrowRight", windowsVirtualKeyCode: 39 },
  Digit2: { key: "2", code: "Digit2", windowsVirtualKeyCode: 50, text: "2" },
};
async function key(page, name, modifiers = 0) {
  const k = KEYS[name];
  await page.send("Input.dispatchKeyEvent", { type: "keyDown", modifiers, ...k, nativeVirtualKeyCode: k.windowsVirtualKeyCode });
  const { text, ...up } = k;
  await page.send("Input.dispatchKeyEvent", { type: "keyUp", modifiers, ...up, nativeVirtualKeyCode: k.windowsVirtualKeyCode });
}
// The focused element's name as a screen reader says it.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.getAttribute("aria-label") || e.textContent.trim() || e.id;
});

test("the game's buttons and then the page's controls in one tab order; arrows among the game's; a digit answers", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base, "?log=1");
    await s.page.send("Accessibility.enable");
    await pressWhenThere(s.page, "Play", "More");
    await waitForTree(s.page, (t) => button(t, "Play"), { what: "the main screen's Play" });
    const controls = await s.page.evaluate(() =>
      [...document.querySelectorAll("#page-controls button")].filter((b) => !b.hidden).map((b) => b.getAttribute("aria-label")));
    await s.page.evaluate(() => document.getElementById("canvas").focus());
    const quiet = s.log.length;
    const order = [];
    for (let i = 0; i < 2 + controls.length; ++i) {
      await key(s.page, "Tab");
      order.push(await focused(s.page));
    }
    assert.deepEqual(order, ["Play", "More", ...controls]);
    await key(s.page, "Tab", 8);  // Shift+Tab from the page's controls back into the game's
    for (let i = 1; i < controls.length; ++i) await key(s.page, "Tab", 8);
    assert.equal(await focused(s.page), "More");
    await key(s.page, "ArrowRight");
    assert.equal(await focused(s.page), "Play", "the arrows go round the game's buttons");
    assert.deepEqual(s.log.slice(quiet).filter((l) => /^x=/.test(l)), [], "moving the focus touches nothing");

    // The three-row trick's first answer by the digit 2: the row buttons go, as after a touch.
    await s.page.evaluate(() => document.getElementById("canvas").focus());
    await pressWhenThere(s.page, "Play", "HOME");
    await pressWhenThere(s.page, "The Three-Row Trick", "Menu");
    await waitForTree(s.page, (t) => button(t, "ROW 2"), { what: "the row buttons" });
    const before = s.log.length;
    await key(s.page, "Digit2");
    await waitForTree(s.page, (t) => !button(t, "ROW 1"), { what: "the row buttons gone" });
    const touches = s.log.slice(before).filter((l) => l.startsWith("side_numbers[a]"));
    assert.equal(touches.length, 1, `one touch, at ROW 2: ${touches}`);
    assert.match(touches[0], /WinSize\.width\/768\*386\.9/, "at ROW 2's centre");
  } finally {
    await s.close();
  }
});

test("a screen reader's press with no key or touch starts the sound, as a first touch does", async () => {
  const s = await startPage();
  try {
    // As a phone's browser: every audio context starts suspended until a gesture lets it run.
    await s.page.addInitScript(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          this.suspend();
        }
      };
    });
    await openGame(s.page, s.base);
    const audio = () => s.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    const play = await waitForTree(s.page, (t) => button(t, "Play"), { what: "the loading screen's Play" });
    assert.equal(await audio(), "suspended");
    // The accessibility action's click: the element activated, no key or pointer event.
    const { object } = await s.page.send("DOM.resolveNode", { backendNodeId: play.backendDOMNodeId });
    await s.page.send("Runtime.callFunctionOn", { objectId: object.objectId, functionDeclaration: "function () { this.click(); }", userGesture: true });
    await waitForTree(s.page, (t) => button(t, "More"), { what: "the main screen" });
    await s.page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 5000 });
  } finally {
    await s.close();
  }
});

test("the reach layer draws nothing: the picture is the same with it and without it", async () => {
  const s = await startPage();
  try {
    await openGame(s.page, s.base);
    await pressWhenThere(s.page, "Play", "More");
    await waitForTree(s.page, (t) => button(t, "Play"), { what: "the main screen's Play" });
    // The game held still (as under a cover), so only the page's layers could differ.
    await s.page.evaluate(() => Module._parlour_set_covered(1));
    await sleep(300);
    const withIt = await s.page.screenshot();
    await s.page.evaluate(() => { document.getElementById("game-reach").style.display = "none"; });
    await sleep(300);
    const without = await s.page.screenshot();
    assert.ok(withIt.equals(without), "the buttons, live region and lists show nothing");
  } finally {
    await s.close();
  }
});

// A key held down repeats: the first press is the player's, the repeats press nothing (as in
// the desktop window). Held, a digit answered the grid's row and then its column of the same
// number, and Enter on a button that comes back (the three-row trick's Shuffle) pressed it
// again and again.
test("a held key presses once: a digit answers one number, Enter presses its button once", async () => {
  const s = await startPage();
  const hold = async (k, ms) => {
    const down = { ...k, nativeVirtualKeyCode: k.windowsVirtualKeyCode };
    await s.page.send("Input.dispatchKeyEvent", { type: "keyDown", ...down });
    for (let t = 0; t < ms; t += 33) {
      await sleep(33);
      await s.page.send("Input.dispatchKeyEvent", { type: "keyDown", autoRepeat: true, ...down });
    }
    const { text, ...up } = down;
    await s.page.send("Input.dispatchKeyEvent", { type: "keyUp", ...up });
  };
  try {
    await openGame(s.page, s.base, "?log=1");
    await openGridAtItsRows(s.page);
    let before = s.log.length;
    await hold(KEYS.Digit2, 2000);
    await sleep(300);
    assert.equal(s.log.slice(before).filter((l) => l.startsWith("row_number[i]")).length, 1, "one touch");
    assert.match(liveText(await readTree(s.page)), /column/, "the column still to answer");

    await pressWhenThere(s.page, "Menu", "HOME");
    await pressWhenThere(s.page, "The Three-Row Trick", "Shuffle");
    const shuffle = await waitForTree(s.page, (t) => button(t, "Shuffle"));
    await s.page.send("DOM.focus", { backendNodeId: shuffle.backendDOMNodeId });
    before = s.log.length;
    await hold({ key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" }, 2000);
    await sleep(300);
    assert.equal(s.log.slice(before).filter((l) => l.startsWith("side_numbers[a]")).length, 1, "one restart");
  } finally {
    await s.close();
  }
});
