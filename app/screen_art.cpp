// The table of the screens' images and where each screen leads.
#include "app/screen_art.h"

#include <algorithm>

namespace parlour {

namespace {

// The tables last for the whole program, so the spans in kScreens, and those handed out from them,
// stay valid.
constexpr std::string_view kLoading[] = {
    "loading_screen_bg.png", "londing_title.png", "loding.png",     "process.png",
    "loding_Play.png",       "more_baloons.png",  "baloons_cc.png",
};
constexpr std::string_view kMain[] = {
    "MS_BG.png",    "MS_chracter.png", "play_button.png",      "MS_title.png",
    "More (1).png", "MS_hat.png",      "Games_Trailer_02.png",
};
// The last two names are also in kMain; art_to_keep lists them once.
constexpr std::string_view kSelection[] = {
    "LS_BG.png",    "HOME_button.png",        "Magic_01.png", "Magic_02.png",
    "Magic_03.png", "Choose_Magic_title.png", "More (1).png", "Games_Trailer_02.png",
};
// The cards are named by a 0 before the plain number, not by a fixed width: 09.png is followed by
// 010.png. The names taxt-panel.png here and taxt_panel.png in kTrick3 differ, so art_to_keep
// treats them as two images.
constexpr std::string_view kTrick1[] = {
    "play_screen_BG.png",
    "menu_button.png",
    "magic_03_shuffle_button.png",
    "Choose_number_01.png",
    "Choose_number_02.png",
    "Choose_number_03.png",
    "taxt-panel.png",
    "text_panel_text1.png",
    "text_panel_text2.png",
    "text_panel_text3.png",
    "01.png",
    "02.png",
    "03.png",
    "04.png",
    "05.png",
    "06.png",
    "07.png",
    "08.png",
    "09.png",
    "010.png",
    "011.png",
    "012.png",
    "013.png",
    "014.png",
    "015.png",
    "016.png",
    "017.png",
    "018.png",
    "019.png",
    "020.png",
    "021.png",
    "022.png",
    "023.png",
    "024.png",
    "025.png",
    "026.png",
    "027.png",
};
constexpr std::string_view kTrick2[] = {
    "play_screen_BG.png",
    "menu_button.png",
    "mg_2_Play_button.png",
    "magic_03_taxt_01.png",
    "I-am-going-to-read-your-mind-With-illusion-mind-trick----.png",
    "Continue_button.png",
    "You-can-see-6-diffrent-cards.png",
    "select-and-think-on-one.png",
    "just-think-on-it.png",
    "its-time-to-find-the-card-on-your-mind.png",
    "fast_seen_card_01.png",
    "fast_seen_card_02.png",
    "fast_seen_card_03.png",
    "fast_seen_card_04.png",
    "fast_seen_card_05.png",
    "fast_seen_card_06.png",
    "second_seen_card_01.png",
    "second_seen_card_02.png",
    "second_seen_card_03.png",
    "second_seen_card_04.png",
    "second_seen_card_05.png",
    "Play_again_button.png",
    "Your-card-is-gone.png",
};
constexpr std::string_view kTrick3[] = {
    "play_screen_BG.png",
    "taxt_panel.png",
    "magic_03_show_button.png",
    "magic_03_shuffle_button.png",
    "menu_button.png",
    "Think-of-any-card-.png",
    "Press-Number-which---your-card-in-rowpng.png",
    "Press-Number-which---your-card-in-column-.png",
    "Press-Show-.png",
    "magic_03_number_01.png",
    "magic_03_number_02.png",
    "magic_03_number_03.png",
    "magic_03_number_04.png",
    "magic_03_card_01.png",
    "magic_03_card_02.png",
    "magic_03_card_03.png",
    "magic_03_card_04.png",
    "magic_03_card_05.png",
    "magic_03_card_06.png",
    "magic_03_card_07.png",
    "magic_03_card_08.png",
    "magic_03_card_09.png",
    "magic_03_card_010.png",
    "magic_03_card_011.png",
    "magic_03_card_012.png",
    "magic_03_card_013.png",
    "magic_03_card_014.png",
    "magic_03_card_015.png",
    "magic_03_card_016.png",
};

// Where each screen leads, the likeliest first: the loading screen's Play; the main screen's
// Play (its back key quits); the selection's tricks and Home; a trick's menu, its shuffle or
// play again (the same trick from its start) and the back key.
constexpr Route kFromLoading[] = {Route::Main};
constexpr Route kFromMain[] = {Route::Selection};
// This order sets the order of names in art_to_keep: the tricks' images come before the main
// screen's.
constexpr Route kFromSelection[] = {Route::Trick1, Route::Trick2, Route::Trick3, Route::Main};
// The trick's own entry adds no name in art_to_keep, where its images are already listed first.
constexpr Route kFromTrick1[] = {Route::Selection, Route::Trick1, Route::Main};
constexpr Route kFromTrick2[] = {Route::Selection, Route::Trick2, Route::Main};
constexpr Route kFromTrick3[] = {Route::Selection, Route::Trick3, Route::Main};

// clang-format off
constexpr ScreenArt kScreens[] = {
    {"loading",   kLoading,   kFromLoading},
    {"main",      kMain,      kFromMain},       // Route::Main
    {"selection", kSelection, kFromSelection},  // Route::Selection
    {"trick 1",   kTrick1,    kFromTrick1},     // Route::Trick1
    {"trick 2",   kTrick2,    kFromTrick2},     // Route::Trick2
    {"trick 3",   kTrick3,    kFromTrick3},     // Route::Trick3
};
// clang-format on

}  // namespace

const ScreenArt& loading_art() {
    return kScreens[0];
}

std::vector<std::string> first_screen_images() {
    // The braces pick the iterator-pair constructor, as a pointer to a string_view does not
    // convert to a string; the seven names are copied.
    return {std::begin(kLoading), std::end(kLoading)};
}

const ScreenArt& art_of(Route route) {
    // The loading screen has no Route and takes row 0, so a route's row is its value plus one:
    // Route::Main is 0 and gives row 1, Route::Trick3 is 4 and gives row 5. The rows must
    // therefore stay in the order of Route, and a new route needs its row at the matching place.
    return kScreens[1 + static_cast<int>(route)];
}

std::span<const ScreenArt> every_screen_art() {
    return kScreens;
}

std::vector<std::string> art_to_keep(const ScreenArt& screen) {
    std::vector<std::string> names;
    // Each name is looked for through the whole list so far, which stays cheap at this size: the
    // longest list, the selection's, comes to 97 names.
    auto add = [&names](std::span<const std::string_view> images) {
        for (std::string_view image : images)
            if (std::find(names.begin(), names.end(), image) == names.end())
                names.emplace_back(image);
    };
    add(screen.draws);
    // Only one step ahead is followed. Going on through each next screen's own leads_to would
    // never end, since the tricks lead back to themselves.
    for (Route next : screen.leads_to) add(art_of(next).draws);
    return names;
}

}  // namespace parlour
