// Buttons whose touch box is larger than the art they show. An image's box is its touch area,
// so such a button's file is its box (the manifest's size) with its art, drawn at the size
// below, in the middle and transparent margins round it: the art stays exactly where it was,
// and a finger that lands a little beside it still takes the button.
#pragma once

#include <string_view>

#include "app/asset_manifest.h"

namespace parlour::art {

struct ArtSize {
    std::string_view image;
    int width, height;  // the art, pixels; the margins are the rest of the manifest's size
};

inline constexpr ArtSize kMarginedArt[] = {
    {"play_button.png", 180, 100},
    {"More (1).png", 92, 92},
    {"HOME_button.png", 150, 70},
    {"menu_button.png", 140, 70},
    {"magic_03_shuffle_button.png", 136, 70},
    {"magic_03_show_button.png", 150, 70},
    {"Play_again_button.png", 260, 100},
    {"Choose_number_01.png", 130, 70},
    {"Choose_number_02.png", 130, 70},
    {"Choose_number_03.png", 130, 70},
    {"magic_03_number_01.png", 42, 42},
    {"magic_03_number_02.png", 42, 42},
    {"magic_03_number_03.png", 42, 42},
    {"magic_03_number_04.png", 42, 42},
};

// The size an image's art is drawn at: its entry above, or the whole image.
inline ArtSize art_size(const AssetEntry& entry) {
    for (const ArtSize& a : kMarginedArt)
        if (a.image == entry.name) return a;
    return {entry.name, entry.width, entry.height};
}

}  // namespace parlour::art
