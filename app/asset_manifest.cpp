/*
 * Holds two constant tables and answers lookups on them by file name: one gives each asset's kind
 * and pixel size, the other pairs a background with its backdrop file. Both finders compare whole
 * names from the top of their table and return a pointer to the matching row, or null. The list of
 * image names and the size service are built on the asset table, so a row added there reaches both
 * without further code. No function here opens a file or changes the tables, so calls may come in
 * any order.
 */
#include "app/asset_manifest.h"

#include <array>

namespace parlour {

namespace {

// Every file the game names, with the size of each image. The sizes set the touch areas of the
// buttons (some buttons' art is smaller, with transparent margins round it);
// tools/asset_gen/SIZES.md explains how they follow from the layouts.
constexpr AssetEntry kAssets[] = {
    // Backgrounds
    {"loading_screen_bg.png", AssetKind::Image, 768, 1024},
    {"MS_BG.png", AssetKind::Image, 768, 1024},
    {"LS_BG.png", AssetKind::Image, 768, 1024},
    {"play_screen_BG.png", AssetKind::Image, 768, 1024},
    // Loading screen
    {"londing_title.png", AssetKind::Image, 600, 160},
    {"loding.png", AssetKind::Image, 460, 170},
    {"process.png", AssetKind::Image, 61, 122},
    {"loding_Play.png", AssetKind::Image, 200, 90},
    {"more_baloons.png", AssetKind::Image, 150, 150},
    {"baloons_cc.png", AssetKind::Image, 200, 200},
    // Main screen
    {"MS_chracter.png", AssetKind::Image, 300, 440},
    {"play_button.png", AssetKind::Image, 220, 100},
    {"MS_title.png", AssetKind::Image, 560, 220},
    {"More (1).png", AssetKind::Image, 110, 110},
    {"MS_hat.png", AssetKind::Image, 220, 160},
    {"Games_Trailer_02.png", AssetKind::Image, 200, 120},
    // Trick selection screen
    {"HOME_button.png", AssetKind::Image, 150, 88},
    {"Magic_01.png", AssetKind::Image, 420, 140},
    {"Magic_02.png", AssetKind::Image, 420, 140},
    {"Magic_03.png", AssetKind::Image, 420, 140},
    {"Choose_Magic_title.png", AssetKind::Image, 600, 150},
    // Shared buttons
    {"menu_button.png", AssetKind::Image, 140, 88},
    {"magic_03_shuffle_button.png", AssetKind::Image, 150, 88},
    // Trick 1
    {"Choose_number_01.png", AssetKind::Image, 130, 88},
    {"Choose_number_02.png", AssetKind::Image, 130, 88},
    {"Choose_number_03.png", AssetKind::Image, 130, 88},
    {"taxt-panel.png", AssetKind::Image, 420, 100},
    {"text_panel_text1.png", AssetKind::Image, 400, 80},
    {"text_panel_text2.png", AssetKind::Image, 400, 80},
    {"text_panel_text3.png", AssetKind::Image, 400, 80},
    {"01.png", AssetKind::Image, 120, 180},
    {"02.png", AssetKind::Image, 120, 180},
    {"03.png", AssetKind::Image, 120, 180},
    {"04.png", AssetKind::Image, 120, 180},
    {"05.png", AssetKind::Image, 120, 180},
    {"06.png", AssetKind::Image, 120, 180},
    {"07.png", AssetKind::Image, 120, 180},
    {"08.png", AssetKind::Image, 120, 180},
    {"09.png", AssetKind::Image, 120, 180},
    {"010.png", AssetKind::Image, 120, 180},
    {"011.png", AssetKind::Image, 120, 180},
    {"012.png", AssetKind::Image, 120, 180},
    {"013.png", AssetKind::Image, 120, 180},
    {"014.png", AssetKind::Image, 120, 180},
    {"015.png", AssetKind::Image, 120, 180},
    {"016.png", AssetKind::Image, 120, 180},
    {"017.png", AssetKind::Image, 120, 180},
    {"018.png", AssetKind::Image, 120, 180},
    {"019.png", AssetKind::Image, 120, 180},
    {"020.png", AssetKind::Image, 120, 180},
    {"021.png", AssetKind::Image, 120, 180},
    {"022.png", AssetKind::Image, 120, 180},
    {"023.png", AssetKind::Image, 120, 180},
    {"024.png", AssetKind::Image, 120, 180},
    {"025.png", AssetKind::Image, 120, 180},
    {"026.png", AssetKind::Image, 120, 180},
    {"027.png", AssetKind::Image, 120, 180},
    // Trick 2
    {"mg_2_Play_button.png", AssetKind::Image, 260, 110},
    {"magic_03_taxt_01.png", AssetKind::Image, 600, 300},
    {"I-am-going-to-read-your-mind-With-illusion-mind-trick----.png", AssetKind::Image, 600, 300},
    {"Continue_button.png", AssetKind::Image, 240, 90},
    {"You-can-see-6-diffrent-cards.png", AssetKind::Image, 600, 70},
    {"select-and-think-on-one.png", AssetKind::Image, 600, 70},
    {"just-think-on-it.png", AssetKind::Image, 600, 70},
    {"its-time-to-find-the-card-on-your-mind.png", AssetKind::Image, 600, 70},
    {"fast_seen_card_01.png", AssetKind::Image, 170, 230},
    {"fast_seen_card_02.png", AssetKind::Image, 170, 230},
    {"fast_seen_card_03.png", AssetKind::Image, 170, 230},
    {"fast_seen_card_04.png", AssetKind::Image, 170, 230},
    {"fast_seen_card_05.png", AssetKind::Image, 170, 230},
    {"fast_seen_card_06.png", AssetKind::Image, 170, 230},
    {"second_seen_card_01.png", AssetKind::Image, 170, 230},
    {"second_seen_card_02.png", AssetKind::Image, 170, 230},
    {"second_seen_card_03.png", AssetKind::Image, 170, 230},
    {"second_seen_card_04.png", AssetKind::Image, 170, 230},
    {"second_seen_card_05.png", AssetKind::Image, 170, 230},
    {"Play_again_button.png", AssetKind::Image, 260, 110},
    {"Your-card-is-gone.png", AssetKind::Image, 520, 52},
    // Trick 3
    {"taxt_panel.png", AssetKind::Image, 340, 122},
    {"magic_03_show_button.png", AssetKind::Image, 150, 88},
    {"Think-of-any-card-.png", AssetKind::Image, 320, 80},
    {"Press-Number-which---your-card-in-rowpng.png", AssetKind::Image, 330, 120},
    {"Press-Number-which---your-card-in-column-.png", AssetKind::Image, 330, 120},
    {"Press-Show-.png", AssetKind::Image, 320, 80},
    {"magic_03_number_01.png", AssetKind::Image, 88, 88},
    {"magic_03_number_02.png", AssetKind::Image, 88, 88},
    {"magic_03_number_03.png", AssetKind::Image, 88, 88},
    {"magic_03_number_04.png", AssetKind::Image, 88, 88},
    {"magic_03_card_01.png", AssetKind::Image, 130, 164},
    {"magic_03_card_02.png", AssetKind::Image, 130, 164},
    {"magic_03_card_03.png", AssetKind::Image, 130, 164},
    {"magic_03_card_04.png", AssetKind::Image, 130, 164},
    {"magic_03_card_05.png", AssetKind::Image, 130, 164},
    {"magic_03_card_06.png", AssetKind::Image, 130, 164},
    {"magic_03_card_07.png", AssetKind::Image, 130, 164},
    {"magic_03_card_08.png", AssetKind::Image, 130, 164},
    {"magic_03_card_09.png", AssetKind::Image, 130, 164},
    {"magic_03_card_010.png", AssetKind::Image, 130, 164},
    {"magic_03_card_011.png", AssetKind::Image, 130, 164},
    {"magic_03_card_012.png", AssetKind::Image, 130, 164},
    {"magic_03_card_013.png", AssetKind::Image, 130, 164},
    {"magic_03_card_014.png", AssetKind::Image, 130, 164},
    {"magic_03_card_015.png", AssetKind::Image, 130, 164},
    {"magic_03_card_016.png", AssetKind::Image, 130, 164},
    // Sounds
    {"008900842-water-bubble.mp3", AssetKind::Sound, 0, 0},
    {"Button_Click.mp3", AssetKind::Sound, 0, 0},
    {"mainbg.mp3", AssetKind::Sound, 0, 0},
};

// clang-format off
constexpr BackdropEntry kBackdrops[] = {
    {"loading_screen_bg.png", "loading_screen_bg_backdrop.png"},  // the starry night
    {"MS_BG.png",             "MS_BG_backdrop.png"},              // the stage, curtains, floor
    {"LS_BG.png",             "LS_BG_backdrop.png"},              // the starry damask
    {"play_screen_BG.png",    "play_screen_BG_backdrop.png"},     // the table's wood rail
};
// clang-format on

}  // namespace

std::string density_folder(int density) {
    // Density 1 means the plain files in the asset folder itself, so it gets no folder name; zero
    // and negative values take the same branch. 2 gives "2x" without a slash, so whoever builds a
    // path must add the separator.
    return density <= 1 ? std::string() : std::to_string(density) + "x";
}

// The span views the static table: it stays valid for the whole run, and copying it copies no
// entries.
std::span<const BackdropEntry> backdrops() {
    return kBackdrops;
}

// The whole name must match, case included: "MS_BG.png" finds its row, but "2x/MS_BG.png" has a
// folder in front and gives null. The result points into the static table, so it must not be freed
// and it outlives the string passed in.
const BackdropEntry* find_backdrop(std::string_view background) {
    // The loop variable has to be a reference: &b is then the address of the table row, where the
    // address of a copy would dangle after the return.
    for (const BackdropEntry& b : kBackdrops)
        if (b.background == background) return &b;
    // A background without a backdrop and a misspelt name both end here, so callers must test the
    // pointer before reading the row.
    return nullptr;
}

// Rows come in table order with the sounds last. Sounds carry a size of 0 x 0, so check the kind
// before using a row's width and height.
std::span<const AssetEntry> asset_manifest() {
    return kAssets;
}

// Copies the names into strings that the caller owns and may reorder. Duplicates are not removed:
// an image entered twice in the table would be listed twice.
std::vector<std::string> image_names() {
    std::vector<std::string> names;
    // The row's kind decides, not the file's ending. emplace_back is needed because a string is
    // built from a string_view only explicitly; push_back(a.name) would not compile.
    for (const AssetEntry& a : asset_manifest())
        if (a.kind == AssetKind::Image) names.emplace_back(a.name);
    return names;
}

// Finds sounds as well as images, so a hit does not promise a usable size: "mainbg.mp3" returns a
// row of 0 x 0. Should a name stand in the table twice, the first row wins and the second is never
// found by name.
const AssetEntry* find_asset(std::string_view name) {
    for (const AssetEntry& e : kAssets)
        if (e.name == name) return &e;
    return nullptr;
}

// Answers from the table whether or not the file exists on disk: "play_button.png" gives 220 x
// 100. A changed size in the table therefore changes sprite boxes in tests at once.
std::optional<engine::Size> ManifestImages::image_size(const std::string& name) {
    const AssetEntry* e = find_asset(name);
    // The null test must come first, as || stops there and e->kind would otherwise read through a
    // null pointer. The kind test makes a sound count as no image, instead of an image of 0 x 0.
    if (!e || e->kind != AssetKind::Image) return std::nullopt;
    // The casts are explicit because braces refuse a narrowing int to float conversion; whole
    // numbers this small are exact in a float.
    return engine::Size{static_cast<float>(e->width), static_cast<float>(e->height)};
}

}  // namespace parlour
