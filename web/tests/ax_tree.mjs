// The page as a screen reader meets it: Chromium's accessibility tree over the DevTools
// protocol (Accessibility.getFullAXTree), read as a player who cannot see the screen reads it
// (the buttons by name, the live region's words, the lists of cards), and a button pressed as
// a screen reader presses one: focus moved to its node, then Enter. Nothing is read from pixels.

// The tree as it stands: its nodes (not ignored) in reading order, each with its role, name,
// children and DOM node.
export async function readTree(page) {
  const { nodes } = await page.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const ordered = [];
  const walk = (n, depth) => {
    if (!n) return;
    if (!n.ignored) ordered.push({ ...n, depth });
    for (const c of n.childIds || []) walk(byId.get(c), n.ignored ? depth : depth + 1);
  };
  const root = nodes.find((n) => !n.parentId);
  walk(root, 0);
  return { nodes: ordered, byId, root };
}

const role = (n) => (n.role && n.role.value) || "";
const name = (n) => (n.name && n.name.value) || "";
const property = (n, p) => {
  const found = (n.properties || []).find((x) => x.name === p);
  return found ? found.value.value : undefined;
};

// The words under a node: its text leaves, in order.
export function textOf(tree, node) {
  const out = [];
  const walk = (n) => {
    if (!n) return;
    if (!n.ignored && role(n) === "StaticText") out.push(name(n));
    for (const c of n.childIds || []) walk(tree.byId.get(c));
  };
  walk(node);
  return out.join(" ");
}

export function buttons(tree) {
  return tree.nodes.filter((n) => role(n) === "button").map((n) => ({ name: name(n), node: n }));
}
export function button(tree, words) {
  const found = buttons(tree).find((b) => b.name === words);
  return found && found.node;
}

// The polite live region's words ("" when it says nothing).
export function liveText(tree) {
  const region = tree.nodes.find((n) => property(n, "live") === "polite");
  return region ? textOf(tree, region) : "";
}

// The lists of cards: label -> the names of its items, in order.
export function cardLists(tree) {
  const out = new Map();
  for (const list of tree.nodes.filter((n) => role(n) === "list"))
    out.set(name(list), (list.childIds || []).map((c) => textOf(tree, tree.byId.get(c))).filter((t) => t));
  return out;
}

// The tree as lines of `role "name"`, each under the nearest node shown above it (plain
// containers and text runs left out): what a note shows of it.
export function outline(tree) {
  const shown = (n) =>
    role(n) !== "InlineTextBox" && (!["none", "generic"].includes(role(n)) || name(n)) &&
    !(role(n) === "StaticText" && n.parentId && name(tree.byId.get(n.parentId)) === name(n));
  const lines = [];
  const walk = (n, depth) => {
    if (!n) return;
    const show = !n.ignored && shown(n);
    if (show) {
      const live = property(n, "live");
      lines.push(`${"  ".repeat(depth)}${role(n)}${name(n) ? ` "${name(n)}"` : ""}${live ? ` (live: ${live})` : ""}`);
    }
    for (const c of n.childIds || []) walk(tree.byId.get(c), show ? depth + 1 : depth);
  };
  walk(tree.root, 0);
  return lines.join("\n");
}

// Presses the button as a screen reader does: its node focused, then Enter.
export async function press(page, node) {
  await page.send("DOM.focus", { backendNodeId: node.backendDOMNodeId });
  for (const type of ["keyDown", "keyUp"])
    await page.send("Input.dispatchKeyEvent", {
      type, key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13,
      ...(type === "keyDown" ? { text: "\r" } : {}),
    });
}

// Polls the tree until `found(tree)` gives a true value; returns it.
export async function waitForTree(page, found, { timeout = 30000, what = String(found) } = {}) {
  const end = Date.now() + timeout;
  let tree;
  for (;;) {
    tree = await readTree(page);
    const value = found(tree);
    if (value) return value;
    if (Date.now() > end)
      throw new Error(`timed out after ${timeout} ms waiting for ${what}; the tree:\n${outline(tree)}`);
    await new Promise((ok) => setTimeout(ok, 100));
  }
}

// Waits for the button and presses it; then, when `next` is given, waits for the next
// screen's button of those words.
export async function pressWhenThere(page, words, next) {
  const node = await waitForTree(page, (t) => button(t, words), { what: `the button "${words}"` });
  await press(page, node);
  if (next) await waitForTree(page, (t) => button(t, next), { what: `the button "${next}" after "${words}"` });
}

// The loading screen's Play, the main screen's Play (once its More is there), then the trick's
// button on the selection screen.
export async function openTrick(page, trickWords) {
  await pressWhenThere(page, "Play", "More");
  await pressWhenThere(page, "Play", "HOME");
  await pressWhenThere(page, trickWords, "Menu");
}

// The grid trick opened and waited on until its row numbers are there to answer, the page's
// keys going to the game's picture.
export async function openGridAtItsRows(page) {
  await page.send("Accessibility.enable");
  await openTrick(page, "The Grid Trick");
  await waitForTree(page, (t) => button(t, "4") && /row/.test(liveText(t)), { what: "the row numbers" });
  await page.evaluate(() => document.getElementById("canvas").focus());
}
