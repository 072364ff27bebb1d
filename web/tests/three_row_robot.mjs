// A robot performing the three-row trick honestly by touch: it reads which card each slot
// holds from the console, thinks of a card, presses the row that holds it in each of the
// three deals, and checks that card alone in the middle. `meanwhile(entered)` runs after the
// robot has read the shuffle, while the first deal is being laid (the page turned, say).
import { goToTrick, tapAt, waitForLine, dealLines, PHONE } from "./page_harness.mjs";
import { decodePng } from "./png.mjs";
import { assertRevealedCard } from "./card_match.mjs";

const ROW_BUTTON_X = { 1: 225.26, 2: 386.99, 3: 549.73 };
const ROW_BUTTON_Y = 45.77;
const cardFile = (n) => `0${n}.png`;

// The row that shows slot s (1..27) in each deal: each answer is one base-3 digit of s - 1.
const rowInDeal = [
  (s) => Math.floor((s - 1) / 9) + 1,
  (s) => ((s - 1) % 3) + 1,
  (s) => (Math.floor((s - 1) / 3) % 3) + 1,
];

export async function performThreeRowTrick(assert, s, { seed, meanwhile = async () => {} }) {
  const entered = await goToTrick(s.page, 1);
  const first = await waitForLine(s.log, /^ 0 ==> \d+$/);
  await waitForLine(s.log, /^ 26 ==> \d+$/, { from: first });
  const slots = dealLines(s.log, first, 27);
  assert.equal(slots.size, 27, "the shuffle names all 27 slots");
  await meanwhile(entered);

  const slot = 1 + Math.floor(Math.random() * 27);
  const card = slots.get(slot - 1);
  // The first row buttons are up 8.8 s after the trick starts, the next 5.2 s after the
  // answer before them: each tap keeps its distance from the touch before it.
  let answered = entered + 9.5 - 5.7;
  for (let deal = 0; deal < 3; ++deal)
    answered = await tapAt(s.page, answered + 5.7, ROW_BUTTON_X[rowInDeal[deal](slot)], ROW_BUTTON_Y);
  // The card has grown in the middle 0.9 s after the last answer.
  await tapAt(s.page, answered + 1.1, 2, 1022);  // nothing there
  const shot = decodePng(await s.page.screenshot());
  assertRevealedCard(assert, shot, PHONE, { card, count: 27, file: cardFile, context: `seed ${seed}, slot ${slot}` });
}
