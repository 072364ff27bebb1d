// The three-row trick on a phone, by touch: one honest performance (three_row_robot.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { startPage, openGame } from "./page_harness.mjs";
import { performThreeRowTrick } from "./three_row_robot.mjs";

test("the three-row trick played honestly by touch reveals the card the robot thought of", async () => {
  const s = await startPage();
  try {
    const seed = 1 + Math.floor(Math.random() * 1e6);
    await openGame(s.page, s.base, `?seed=${seed}&log=1`);
    await performThreeRowTrick(assert, s, { seed });
  } finally {
    await s.close();
  }
});
