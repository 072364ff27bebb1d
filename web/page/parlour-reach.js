// The game for assistive technology and the keyboard: over the canvas, a real <button> for
// each live target of the running screen (its words as its name, in reading order, placed over
// its box as the canvas shows the design rectangle), a polite live region that says the
// screen's instruction as it appears and the card it reveals, and the cards the instruction
// is about, named row by row. A button pressed (a screen reader's activation, Enter or Space)
// presses its target through the game, as a tap at the target's centre does; Tab, Shift+Tab
// and the arrow keys move among the buttons, the digit keys press the answer button of their
// number, and a button focused by keyboard shows the game's own focus ring in the canvas.
//
// None of it is seen or heard by a player who only touches: the buttons are transparent and
// let every touch through to the canvas, the rest is hidden text. The game tells what changed
// through `parlour.reachChanged` (one JSON text: targets, instruction, cards).
"use strict";

(function () {
  const DESIGN = { width: 768, height: 1024 };
  const root = document.getElementById("game-reach");
  const canvas = document.getElementById("canvas");
  if (!root || !canvas) return;

  const say = document.createElement("div");
  say.id = "game-reach-say";
  say.className = "unseen";
  say.setAttribute("role", "status");
  say.setAttribute("aria-live", "polite");
  const cards = document.createElement("div");
  cards.id = "game-reach-cards";
  cards.className = "unseen";
  const buttons = document.createElement("div");
  buttons.id = "game-reach-buttons";
  root.append(say, cards, buttons);

  let targets = [];  // as the game last told them, each with the key of its button
  const byKey = new Map();  // "words#k" (the k-th target with those words) -> its button
  let waitingFor = "";  // the words of a focused button that went away
  let byKeyboard = false;  // the last focus move came from a key
  let ringAt = -1;  // the target the game's focus ring is on

  const game = () => (window.Module && Module.calledRun ? Module : null);

  // Where the canvas shows the design rectangle: whole, scaled uniformly, centred.
  function place(button, box) {
    const r = canvas.getBoundingClientRect();
    const s = Math.min(r.width / DESIGN.width, r.height / DESIGN.height);
    const ox = r.left + (r.width - DESIGN.width * s) / 2;
    const oy = r.top + (r.height - DESIGN.height * s) / 2;
    const [x, y, w, h] = box;
    const st = button.style;
    st.left = `${ox + x * s}px`;
    st.top = `${oy + (DESIGN.height - (y + h)) * s}px`;
    st.width = `${w * s}px`;
    st.height = `${h * s}px`;
  }
  function placeAll() {
    for (const t of targets) place(byKey.get(t.key), t.box);
  }

  const indexOf = (key) => targets.findIndex((t) => t.key === key);
  function press(key) {
    const m = game();
    const i = indexOf(key);
    if (!m || i < 0) return;
    // A screen reader's activation may come without the key or touch that lets the browser's
    // sound start: the press lets it, as the first touch does.
    const audio = m.SDL2 && m.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
    m._parlour_reach_press(i);
  }
  // The ring on the target of `key` ("" for none), told to the game when it moves.
  function showRing(key) {
    const m = game();
    const i = key ? indexOf(key) : -1;
    if (!m || i === ringAt) return;
    ringAt = i;
    m._parlour_reach_focus(i);
  }

  function makeButton(key) {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.key = key;
    b.addEventListener("click", () => press(key));
    b.addEventListener("focus", () => {
      waitingFor = "";
      if (byKeyboard) showRing(key);
    });
    b.addEventListener("blur", () => showRing(""));
    return b;
  }

  function showTargets(list) {
    const count = new Map();
    for (const t of list) {
      const k = (count.get(t.words) || 0) + 1;
      count.set(t.words, k);
      t.key = `${t.words}#${k}`;
    }
    const focused = document.activeElement;
    if (focused && focused.parentNode === buttons && !list.some((t) => t.key === focused.dataset.key)) {
      waitingFor = focused.dataset.key;
      // Focus waits on the canvas (nothing to press there) until its like comes back.
      canvas.focus({ preventScroll: true });
      showRing("");
    }
    const seen = new Set();
    let before = null;
    // In reading order: each target's button after the one before it.
    for (const t of list) {
      seen.add(t.key);
      let b = byKey.get(t.key);
      if (!b) {
        b = makeButton(t.key);
        b.textContent = t.words;
        byKey.set(t.key, b);
      }
      const at = before ? before.nextSibling : buttons.firstChild;
      if (at !== b) buttons.insertBefore(b, at);
      before = b;
    }
    for (const [key, b] of byKey)
      if (!seen.has(key)) {
        b.remove();
        byKey.delete(key);
      }
    targets = list;
    placeAll();
    if (waitingFor && document.activeElement === canvas && byKey.has(waitingFor))
      byKey.get(waitingFor).focus({ preventScroll: true });
    // The focused target's place in the list may have moved.
    const now = document.activeElement;
    if (byKeyboard && now && now.parentNode === buttons) showRing(now.dataset.key);
  }

  // The instruction, and the revealed card, said once as each appears.
  let said = "";
  function showTelling(instruction, groups) {
    const sentence = (t) => (/[.!?]$/.test(t) ? t : `${t}.`);
    const parts = [];
    if (instruction) parts.push(sentence(instruction));
    for (const g of groups) if (g.reveal) parts.push(sentence(`${g.label}: ${g.names.join(", ")}`));
    const text = parts.join(" ");
    if (text !== said) {
      said = text;
      say.textContent = text;
    }
    // The cards, a list a group (a row, the six cards, the revealed card).
    const shape = JSON.stringify(groups);
    if (cards.dataset.shape === shape) return;
    cards.dataset.shape = shape;
    cards.replaceChildren(...groups.map((g) => {
      const list = document.createElement("ul");
      list.setAttribute("aria-label", g.label);
      for (const name of g.names) {
        const item = document.createElement("li");
        item.textContent = name;
        list.append(item);
      }
      return list;
    }));
  }

  window.parlour = Object.assign(window.parlour || {}, {
    reachChanged: function (json) {
      let told;
      try {
        told = JSON.parse(json);
      } catch (e) {
        console.error("parlour: the game's reach text is not JSON: " + e);
        return;
      }
      showTargets(told.targets || []);
      showTelling(told.instruction || "", told.cards || []);
    },
  });

  // The keys of focus and answers are the page's: the game's own key listener (on the window)
  // never sees them, so it neither cancels the browser's Tab nor presses anything itself.
  const FOCUS_KEYS = new Set(["Tab", "Enter", " ", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"]);
  const digitOf = (e) => (/^(Digit|Numpad)[0-9]$/.test(e.code) ? Number(e.code.slice(-1)) : -1);
  function ours(e) {
    return FOCUS_KEYS.has(e.key) || digitOf(e) >= 0;
  }
  function step(by) {
    const all = Array.from(buttons.children);
    if (!all.length) return;
    const i = all.indexOf(document.activeElement);
    const next = i < 0 ? (by > 0 ? 0 : all.length - 1) : (i + by + all.length) % all.length;
    all[next].focus({ preventScroll: true });
  }
  document.addEventListener("keydown", function (e) {
    if (!ours(e) || e.ctrlKey || e.altKey || e.metaKey) return;
    e.stopPropagation();
    // Under the page's cover (a phone held sideways) the game's buttons are out of reach, and
    // so are its answers' digits: the browser's own Tab goes on among what is not covered.
    if (root.inert) return;
    byKeyboard = true;
    const inGame = document.activeElement === canvas ||
                   document.activeElement === document.body || buttons.contains(document.activeElement);
    if (!inGame) return;  // the page's own controls take their keys as they are
    const focusedButton = buttons.contains(document.activeElement) ? document.activeElement : null;
    // A held key's repeats press nothing, as in the desktop window: a digit held would answer
    // the row and then the column of its number, Enter a button that comes back (Shuffle)
    // again and again. The focus keys repeat as the browser's do.
    if (e.repeat && (digitOf(e) >= 0 || e.key === "Enter" || e.key === " ")) {
      e.preventDefault();
      return;
    }
    if (e.key === "Tab" && !focusedButton && buttons.firstChild) {
      e.preventDefault();
      step(e.shiftKey ? -1 : 1);
    } else if (e.key === "ArrowDown" || e.key === "ArrowRight") {
      e.preventDefault();
      step(1);
    } else if (e.key === "ArrowUp" || e.key === "ArrowLeft") {
      e.preventDefault();
      step(-1);
    } else if (digitOf(e) >= 0) {
      const t = targets.find((x) => x.number === digitOf(e));
      if (t) {
        e.preventDefault();
        press(t.key);
      }
    }
    // Enter and Space on a focused button: the browser's own activation, a click.
  });
  // Their characters (Enter's keypress activates a button) and releases neither.
  for (const type of ["keypress", "keyup"])
    document.addEventListener(type, function (e) {
      if (ours(e)) e.stopPropagation();
    });
  // A touch or a click hides the ring until the next key.
  document.addEventListener("pointerdown", function () {
    byKeyboard = false;
    showRing("");
  }, true);
  // While the page covers the game (a phone held sideways), its buttons are out of reach too.
  const cover = document.getElementById("sideways");
  if (cover) {
    const follow = () => { root.inert = !cover.hidden; };
    new MutationObserver(follow).observe(cover, { attributes: true, attributeFilter: ["hidden"] });
    follow();
  }
  window.addEventListener("resize", placeAll);
  if (window.ResizeObserver) new ResizeObserver(placeAll).observe(canvas);
})();
