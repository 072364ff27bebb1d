// The touch-end log line of every screen: when a touch ends, the screen writes one debug-log
// line with the touch's scene x and y, in this order, in its own format. Nothing reads them;
// they are an aid for placing sprites by hand.
#pragma once

#include <string_view>

namespace parlour {

struct Touch_End_Log {
    std::string_view screen;
    const char* format;
};

inline constexpr const char* kPlainTouchEnd = "x= %f  y = %f";
inline constexpr const char* kSideNumbersTouchEnd =
    "side_numbers[a]->setPosition(Vec2(WinSize.width/768*%f,WinSize.height/1024*%f));";
inline constexpr const char* kCardsTouchEnd =
    "cards[a]->setPosition(Vec2(WinSize.width/768*%f,WinSize.height/1024*%f));";
inline constexpr const char* kRowNumberTouchEnd =
    "row_number[i]->setPosition(Vec2(WinSize.width/768*%f,WinSize.height/1024*%f));";

inline constexpr Touch_End_Log kTouchEndLogs[] = {
    {"lodingscreen", kPlainTouchEnd},
    {"Main_Screen", kPlainTouchEnd},
    {"Level_Screen", kPlainTouchEnd},
    {"Magic_2_0_Play_Area", kPlainTouchEnd},
    {"Magic_2_1_Play_Area", kPlainTouchEnd},
    {"Magic_2_2_Play_Area", kPlainTouchEnd},
    {"Magic_1_Play_Area", kSideNumbersTouchEnd},
    {"Magic_2_Play_Area", kCardsTouchEnd},
    {"Magic_2_3_Play_Area", kCardsTouchEnd},
    {"Magic_Play_Area_3", kRowNumberTouchEnd},
};

// The format of the named screen; a name missing from the table does not compile.
consteval const char* touch_end_format(std::string_view screen) {
    for (const Touch_End_Log& entry : kTouchEndLogs)
        if (entry.screen == screen) return entry.format;
    throw "no touch-end log format for this screen";
}

}  // namespace parlour
