// The game's buttons as the art makes them: each screen's buttons at their resting places
// (design units, centre anchors) with the scale they rest at, and their touch boxes from the
// generated files' sizes (a button's image is its touch area). Shared by the touch-box tests
// and the art's figures.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { repoRoot } from "./page_harness.mjs";

export const assetDir =
  process.env.PARLOUR_ASSET_DIR || join(repoRoot, "build", "release", "assets");

// A PNG's width and height from its header.
export function pngSize(file) {
  const b = readFileSync(join(assetDir, file));
  return { width: b.readUInt32BE(16), height: b.readUInt32BE(20) };
}

export const BUTTONS = [
  { screen: "loading",   image: "loding_Play.png",             x: 122,        y: 120 },
  { screen: "loading",   image: "more_baloons.png",            x: 590,        y: 200 },
  { screen: "main",      image: "play_button.png",             x: 649.563416, y: 564.913086 },
  { screen: "main",      image: "More (1).png",                x: 65,         y: 80 },
  { screen: "selection", image: "HOME_button.png",             x: 96.471855,  y: 53.752708 },
  { screen: "selection", image: "More (1).png",                x: 65,         y: 600 },
  { screen: "selection", image: "Magic_01.png",                x: 369.0242,   y: 600 },
  { screen: "selection", image: "Magic_02.png",                x: 369.0242,   y: 400 },
  { screen: "selection", image: "Magic_03.png",                x: 369.0242,   y: 200 },
  { screen: "trick 1",   image: "menu_button.png",             x: 86.488235,  y: 152.590332 },
  { screen: "trick 1",   image: "magic_03_shuffle_button.png", x: 685.504395, y: 156.583771 },
  { screen: "trick 1",   image: "Choose_number_01.png",        x: 225.260315, y: 45.765823 },
  { screen: "trick 1",   image: "Choose_number_02.png",        x: 386.99469,  y: 45.765823 },
  { screen: "trick 1",   image: "Choose_number_03.png",        x: 549.727417, y: 45.765823 },
  { screen: "trick 2",   image: "menu_button.png",             x: 93.476768,  y: 830 },
  { screen: "trick 2",   image: "mg_2_Play_button.png",        x: 384,        y: 512 },
  { screen: "trick 2",   image: "Continue_button.png",         x: 389.989746, y: 148.596909 },
  { screen: "trick 2",   image: "Play_again_button.png",       x: 389.989746, y: 110, scale: 0.8 },
  { screen: "trick 3",   image: "menu_button.png",             x: 664.538757, y: 68.728104 },
  { screen: "trick 3",   image: "magic_03_number_01.png",      x: 31.578438,  y: 853.439209, what: "row 1" },
  { screen: "trick 3",   image: "magic_03_number_02.png",      x: 30.580082,  y: 680.7229,   what: "row 2" },
  { screen: "trick 3",   image: "magic_03_number_01.png",      x: 134.409561, y: 196.518173, what: "column 1" },
  { screen: "trick 3",   image: "magic_03_show_button.png",    x: 457.878265, y: 64.734634 },
  { screen: "trick 3",   image: "magic_03_shuffle_button.png", x: 455.8815,   y: 65.733009 },
];

// A button's touch box at rest: { left, bottom, right, top } in design units.
export function boxOf(b) {
  const { width, height } = pngSize(b.image);
  const s = b.scale || 1;
  return { left: b.x - (width * s) / 2, right: b.x + (width * s) / 2,
           bottom: b.y - (height * s) / 2, top: b.y + (height * s) / 2 };
}

// CSS pixels a design unit on a phone of that size (the design shown whole).
export const cssPerUnit = (width, height) => Math.min(width / 768, height / 1024);
