// Writes the README's picture of the page on a phone (390 x 844 CSS pixels, 2 device pixels
// each): the main screen 2 s after the loading screen's Play. Usage (after scripts/web-build.sh):
//   node web/tests/phone_screenshot.mjs docs/screenshots/web-phone-main.png
import { writeFileSync } from "node:fs";
import { startPage, openGame, tapAt, waitUntilGameTime } from "./page_harness.mjs";

const out = process.argv[2] || "web-phone-main.png";
const s = await startPage({ deviceScaleFactor: 2 });
try {
  await openGame(s.page, s.base, "?seed=1");
  await tapAt(s.page, 10.1, 122, 120);
  await waitUntilGameTime(s.page, 12.1);
  writeFileSync(out, await s.page.screenshot());
  console.log(`parlour: wrote ${out}`);
} finally {
  await s.close();
}
