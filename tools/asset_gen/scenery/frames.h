// Where the backgrounds' frames lie. The screens put their buttons and cards close to the
// picture's edges, so every frame hugs those edges and the art inside keeps clear of it;
// tests/assets checks each screen's art against these lines. Pixels from the picture's edge,
// which are design units on the 768 x 1024 screen.
#pragma once

namespace parlour::art {

// The tricks' table: a thin wood rail round the baize, whose edge carries a gold rule.
inline constexpr double kTableRail = 6;
inline constexpr double kTableRuleWidth = 3;

// The loading and trick selection screens: a gold double frame with corner stars.
inline constexpr double kFrameInset = 6;       // the middle of the outer rule
inline constexpr double kFrameRuleWidth = 4;   // the outer rule
inline constexpr double kFrameInnerLine = 14;  // the middle of the thin inner line
inline constexpr double kFrameInnerWidth = 1.5;

// How far from the edge the art of each kind of screen must keep: the frame's innermost ink.
inline constexpr double kTableClear = kTableRail + kTableRuleWidth / 2;
inline constexpr double kFrameClear = kFrameInnerLine + kFrameInnerWidth / 2;

// The main screen's curtains, tied back at the height of the Play button: the width of one
// curtain at a height of y pixels from the top of the picture (of 1024).
double curtain_width(double y);
// The curtains end this far from the top; below lies the stage floor.
inline constexpr double kCurtainBottom = 840;

}  // namespace parlour::art
