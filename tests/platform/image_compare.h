// Compares two PNG pictures of the same size pixel by pixel.
#pragma once

#include <string>

namespace platform_test {

struct ImageDiff {
    std::string error;           // set when a file cannot be read or the sizes differ
    double mean_difference = 0;  // mean absolute difference per channel, 0..255
    double share_differing = 0;  // share of pixels with a channel off by more than 48
    bool identical = false;
};

ImageDiff compare_png(const std::string& a, const std::string& b);

}  // namespace platform_test
