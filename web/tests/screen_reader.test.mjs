// Each trick performed by a player who cannot see the screen, through Chromium's accessibility
// tree alone: from the main screen it presses the buttons it finds by name, picks a card from
// the cards the page names, answers with the row (and column) whose list holds it, and hears
// the reveal in the live region: its own card (for the six-card illusion: five cards, and its
// own not among them). Nothing is read from pixels or from the game's log.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { startPage, openGame } from "./page_harness.mjs";
import { readTree, button, buttons, press, liveText, cardLists, waitForTree, outline, openTrick, pressWhenThere } from "./ax_tree.mjs";

const pickOne = (names) => names[Math.floor(Math.random() * names.length)];
const has = (tree, ...words) => words.every((w) => button(tree, w));

// The lists as rows "Row 1".."Row n" of `perRow` cards each, once the instruction is said.
function rowsWhenSaid(tree, said, rows, perRow, answers) {
  if (liveText(tree) !== said || !has(tree, ...answers)) return null;
  const lists = cardLists(tree);
  const out = [];
  for (let r = 1; r <= rows; ++r) {
    const names = lists.get(`Row ${r}`);
    if (!names || names.length !== perRow) return null;
    out.push(names);
  }
  return out;
}
const rowHolding = (rows, name) => rows.findIndex((r) => r.includes(name));

async function withPage(f) {
  const s = await startPage();
  try {
    const seed = 1 + Math.floor(Math.random() * 1e6);
    await openGame(s.page, s.base, `?seed=${seed}&log=1`);
    await s.page.send("Accessibility.enable");
    try {
      await f(s.page, seed);
    } catch (e) {
      e.message += "\nthe console:\n" + s.log.slice(-30).join("\n");
      throw e;
    }
  } finally {
    await s.close();
  }
}

test("the three-row trick performed through the accessibility tree names the card picked", async () => {
  await withPage(async (page, seed) => {
    await openTrick(page, "The Three-Row Trick");
    const said = "Press the row your card is in.";
    const answers = ["ROW 1", "ROW 2", "ROW 3"];
    let rows = await waitForTree(page, (t) => rowsWhenSaid(t, said, 3, 9, answers), { what: "the first deal" });
    const mine = pickOne(rows.flat());
    for (let turn = 1; turn <= 3; ++turn) {
      if (turn > 1) rows = await waitForTree(page, (t) => rowsWhenSaid(t, said, 3, 9, answers), { what: `deal ${turn}` });
      const r = rowHolding(rows, mine);
      assert.ok(r >= 0, `seed ${seed}: ${mine} is in no row of deal ${turn}`);
      await press(page, button(await readTree(page), `ROW ${r + 1}`));
      await waitForTree(page, (t) => !button(t, "ROW 1"), { what: "the row buttons gone" });
    }
    const reveal = await waitForTree(page, (t) => liveText(t).startsWith("Your card") && liveText(t), { what: "the reveal" });
    assert.equal(reveal, `Your card: ${mine}.`, `seed ${seed}`);
  });
});

test("the grid trick performed through the accessibility tree names the card picked", async () => {
  await withPage(async (page, seed) => {
    await openTrick(page, "The Grid Trick");
    const numbers = ["1", "2", "3", "4"];
    const rows = await waitForTree(page, (t) => rowsWhenSaid(t, "Press the number of the row your card is in.", 4, 4, numbers), { what: "the row stage" });
    if (process.env.PARLOUR_REACH_TREE) writeFileSync(process.env.PARLOUR_REACH_TREE, outline(await readTree(page)) + "\n");
    const mine = pickOne(rows.flat());
    const r = rowHolding(rows, mine);
    await press(page, button(await readTree(page), String(r + 1)));
    // Columns count from the left, as each row's cards are named.
    const columns = await waitForTree(page, (t) => rowsWhenSaid(t, "Press the number of the column your card is in.", 4, 4, numbers), { what: "the column stage" });
    assert.deepEqual(columns, rows, "the grid stays as it was");
    await press(page, button(await readTree(page), String(rows[r].indexOf(mine) + 1)));
    await pressWhenThere(page, "Show");
    const reveal = await waitForTree(page, (t) => liveText(t).startsWith("Your card") && liveText(t), { what: "the reveal" });
    assert.equal(reveal, `Your card: ${mine}.`, `seed ${seed}`);
    assert.deepEqual([...cardLists(await readTree(page)).keys()], ["Your card"], "the grid is gone");
  });
});

test("the six-card illusion performed through the accessibility tree: the card picked is not among the five that come back", async () => {
  await withPage(async (page, seed) => {
    await openTrick(page, "The Six-Card Illusion");
    await pressWhenThere(page, "Play");
    await waitForTree(page, (t) => liveText(t) === "Six cards will appear. Choose one in your mind.", { what: "the first message" });
    await pressWhenThere(page, "Continue");
    const six = await waitForTree(page, (t) => {
      const names = cardLists(t).get("The cards");
      return liveText(t) === "Select and think of one." && names && names.length === 6 && names;
    }, { what: "the six cards" });
    const mine = pickOne(six);
    await waitForTree(page, (t) => liveText(t) === "I am going to read your mind with an illusion trick." && has(t, "Continue"), { what: "the second message" });
    await pressWhenThere(page, "Continue");
    const reveal = await waitForTree(page, (t) => liveText(t).startsWith("Your card is gone!") && liveText(t), { what: "the reveal" });
    const m = /^Your card is gone! The cards: (.+)\.$/.exec(reveal);
    assert.ok(m, `the reveal says the cards: ${reveal}`);
    const five = m[1].split(", ");
    assert.equal(five.length, 5, reveal);
    assert.ok(!five.includes(mine), `seed ${seed}: ${mine} came back: ${reveal}`);
    assert.ok(buttons(await readTree(page)).some((b) => b.name === "Menu"), "the menu stays reachable");
  });
});
