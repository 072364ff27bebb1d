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

// On a phone at device scales 1, 2 and 3, and on a tablet at 2: the last two show the design at
// 1.5 device pixels a design unit or more and draw the 2x art, whose packages only they load.
const SCREENS = [
  { ...PHONE, deviceScaleFactor: 1, dense: false },
  { ...PHONE, deviceScaleFactor: 2, dense: false },
  { ...PHONE, deviceScaleFactor: 3, dense: true },
  { width: 768, height: 1024, deviceScaleFactor: 2, dense: true },
];

for (const screen of SCREENS)
test(`the grid trick played by touch reveals the card the robot thought of, ${screen.width} x ${screen.height} at device scale ${screen.deviceScaleFactor}`, async () => {
  const s = await startPage({ deviceScaleFactor: screen.deviceScaleFactor });
  try {
    await s.page.setViewport(screen);
    const served = [];  // what the page and its service worker asked the server for
    s.server.on("request", (req) => served.push(req.url.split("?")[0]));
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
    // Each tap keeps its distance from the touch before it (a busy page takes one late).
    const row = await tapAt(s.page, t, ...ROW_PLACE[rowOf(position)]);
    const column = await tapAt(s.page, row + 0.6, ...COLUMN_PLACE[columnOf(position)]);
    const shown = await tapAt(s.page, column + 0.9, ...SHOW);
    await tapAt(s.page, shown + 1.2, 2, 1022);  // a corner of the table: nothing there
    const picture = await s.page.screenshot();
    if (process.env.PARLOUR_WEB_SHOTS) writeFileSync(`${process.env.PARLOUR_WEB_SHOTS}/grid-reveal.png`, picture);
    const shot = decodePng(picture);
    assert.equal(shot.width, screen.width * screen.deviceScaleFactor, "drawn at the device's pixels");

    // At device scale 1 the card is 66 pixels wide: its picture's cells are coarser.
    assertRevealedCard(assert, shot, screen, { card, count: 16, file: cardFile, context: `seed ${seed}, place ${position}`,
                                               near: screen.deviceScaleFactor === 1 ? 16 : 12 });
    // A tap is one touch, though the browser reports it as a finger and as a mouse press.
    const touchEnds = s.log.slice(first).filter((l) => l.startsWith("row_number[i]->setPosition"));
    assert.equal(touchEnds.length, 4, `one touch-end line a tap: ${touchEnds}`);
    assert.ok((await gameSeconds(s.page)) > t + 2.7);
    const fetched = await s.page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name));
    // Dense or not, the game started on the first package alone; only a dense screen fetches
    // the 2x art, and draws it once it is in.
    for (const p of ["parlour-2x-first.data", "parlour-2x.data"])
      assert.equal(fetched.some((n) => n.endsWith(`/${p}`)), screen.dense,
                   `${p} ${screen.dense ? "not " : ""}loaded: ${fetched}`);
    assert.equal(await s.page.evaluate(() => window.parlour.denserFilesArrived === true), screen.dense);
    await s.page.evaluate(() => navigator.serviceWorker.ready);  // the worker keeps its files
    assert.equal(served.some((p) => p.startsWith("/parlour-2x")), screen.dense, `served: ${served}`);
  } finally {
    await s.close();
  }
});
