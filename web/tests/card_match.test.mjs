// The card matcher on what a phone at device scale 1 shows of the grid trick's revealed card,
// 66 pixels wide (fixtures: the table's middle cut from the page's screenshots): the four of
// clubs and the five of spades differ by one pip, and the matcher tells each from the other.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { readPng, assertRevealedCard } from "./card_match.mjs";

const VIEWPORT = { width: 390, height: 844 };
const FIXTURE_PLACE = { left: 155, top: 372 };  // where the cut lies in the screenshot
const cardFile = (n) => `magic_03_card_0${n}.png`;

// A whole screenshot, black but for the cut at its place.
function screenshotAround(name) {
  const cut = readPng(join(dirname(fileURLToPath(import.meta.url)), "fixtures", name));
  const shot = { width: VIEWPORT.width, height: VIEWPORT.height, data: Buffer.alloc(VIEWPORT.width * VIEWPORT.height * 4) };
  for (let y = 0; y < cut.height; ++y)
    cut.data.copy(shot.data, ((FIXTURE_PLACE.top + y) * shot.width + FIXTURE_PLACE.left) * 4,
                  y * cut.width * 4, (y + 1) * cut.width * 4);
  return shot;
}

// The checks that failed, each named by its message's start.
function failures(shot, card) {
  const failed = [];
  const record = { ok: (holds, message) => holds || failed.push(message.split(" (")[0]) };
  assertRevealedCard(record, shot, VIEWPORT, { card, count: 16, file: cardFile, context: "fixture", near: 16 });
  return failed;
}

for (const [fixture, shown, other] of [
  ["five_of_spades_66px.png", 9, 4],
  ["four_of_clubs_66px.png", 4, 9],
])
  test(`${fixture}: taken for card ${shown}, and not for card ${other}, one pip from it`, () => {
    const shot = screenshotAround(fixture);
    assert.deepEqual(failures(shot, shown), []);
    assert.deepEqual(failures(shot, other), [`not card ${shown}`]);
  });
