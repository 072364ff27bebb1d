// The screens the contact sheet puts together: each one's images at their resting places.
#pragma once

#include <string_view>
#include <vector>

namespace parlour::art {

// One image placed on a screen: centre (or anchor point) in design units, y up.
struct Place {
    std::string_view image;
    double x, y;
    double scale = 1.0;
    double ax = 0.5, ay = 0.5;
};

struct ScreenMock {
    std::string_view name;
    std::vector<Place> places;
    std::string_view counter;  // the loading screen's step counter, drawn as text
};

// Every screen in the sheet's order: loading, main, selection, the tricks' stages.
std::vector<ScreenMock> screen_mocks();

}  // namespace parlour::art
