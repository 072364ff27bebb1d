// The grid trick on a phone, by touch: a robot reads the deal from the console, thinks of a
// card, taps its row, its column and Show, and finds that card grown in the middle.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { decodePng } from "./png.mjs";
import {
  startPage, openGame, goToTrick, tapAt, waitForLine, dealLines, gameSeconds, PHONE,
} from "./page_harness.mjs";
import { assertRevealedCard } from "./card_match.mjs";

const ROW_PLACE = { 1: [31.58, 853.44], 2: [30.58, 680.72], 3: [39.57, 512], 4: [39.57, 331.3] };
const COLUMN_PLACE = { 1: [134.41, 196.52], 2: [307.13, 195.52], 3: [474.85, 195.52], 4: [656.55, 198.51] };
const SHOW = [457.88, 64.73];
const cardFile = (n) => `magic_03_card_0${n}.png`;

// Grid position p (1..16) is dealt right to left, top to bottom.
const rowOf = (p) => Math.floor((p - 1) / 4) + 1;
const columnOf = (p) => 4 - ((p - 1) % 4);

test("the grid trick played by touch reveals the card the robot thought of", async () => {
  const s = await startPage();
  try {
    const seed = 1 + Math.floor(Math.random() * 1e6);
    await openGame(s.page, s.base, `?seed=${seed}&log=1`);
    const entered = await goToTrick(s.page, 3);
    const first = await waitForLine(s.log, /^ 0 ==> \d+$/);
    await waitForLine(s.log, /^ 15 ==> \d+$/, { from: first });
    const deal = dealLines(s.log, first, 16);
    assert.equal(deal.size, 16, "the deal names all sixteen places");

    const position = 1 + Math.floor(Math.random() * 16);
    const card = deal.get(position - 1);
    const t = entered + 7.0;  // the row numbers are in and the row stage is open
    await tapAt(s.page, t, ...ROW_PLACE[rowOf(position)]);
    await tapAt(s.page, t + 0.6, ...COLUMN_PLACE[columnOf(position)]);
    await tapAt(s.page, t + 1.5, ...SHOW);
    await tapAt(s.page, t + 2.7, 2, 1022);  // a corner of the table: nothing there
    const picture = await s.page.screenshot();
    if (process.env.PARLOUR_WEB_SHOTS) writeFileSync(`${process.env.PARLOUR_WEB_SHOTS}/grid-reveal.png`, picture);
    const shot = decodePng(picture);
    assert.equal(shot.width, PHONE.width * PHONE.deviceScaleFactor, "drawn at the device's pixels");

    assertRevealedCard(assert, shot, PHONE, { card, count: 16, file: cardFile, context: `seed ${seed}, place ${position}` });
    // A tap is one touch, though the browser reports it as a finger and as a mouse press.
    const touchEnds = s.log.slice(first).filter((l) => l.startsWith("row_number[i]->setPosition"));
    assert.equal(touchEnds.length, 4, `one touch-end line a tap: ${touchEnds}`);
    assert.ok((await gameSeconds(s.page)) > t + 2.7);
  } finally {
    await s.close();
  }
});
