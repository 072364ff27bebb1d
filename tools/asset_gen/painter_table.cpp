// Finds the painter of each image by its file name.
#include "tools/asset_gen/painter_table.h"

#include <algorithm>
#include <string_view>

#include "app/card_faces.h"
#include "tools/asset_gen/cards/card_painter.h"
#include "tools/asset_gen/figures/figures.h"
#include "tools/asset_gen/figures/magician.h"
#include "tools/asset_gen/lettering/lettering.h"
#include "tools/asset_gen/scenery/backdrops.h"
#include "tools/asset_gen/scenery/backgrounds.h"

namespace parlour::art {

namespace {

// One row of the table: a file name and the function that draws it.
struct Entry {
    // Compared whole and case-sensitively, so odd spellings and spaces must match the name asked
    // for exactly. It views a string literal, which lives as long as the program.
    std::string_view name;
    Painter painter;
};

// Several files may share one painter, which is handed the file name when it draws and can tell
// them apart by it: play_button.png and menu_button.png both lead to paint_button. Names that
// differ by a single character need a row each, as taxt-panel.png and taxt_panel.png do. A new
// image that is not a card face needs a row here, or find_painter returns null for it.
constexpr Entry kPainters[] = {
    {"loading_screen_bg.png", paint_loading_background},
    {"MS_BG.png", paint_main_background},
    {"LS_BG.png", paint_selection_background},
    {"play_screen_BG.png", paint_table_background},
    {"loading_screen_bg_backdrop.png", paint_loading_backdrop},
    {"MS_BG_backdrop.png", paint_stage_backdrop},
    {"LS_BG_backdrop.png", paint_selection_backdrop},
    {"play_screen_BG_backdrop.png", paint_table_backdrop},
    {"londing_title.png", paint_title},
    {"MS_title.png", paint_title},
    {"Choose_Magic_title.png", paint_title},
    {"loding.png", paint_loading_panel},
    {"process.png", paint_progress_ring},
    {"more_baloons.png", paint_more_balloons},
    {"baloons_cc.png", paint_balloon_cluster},
    {"MS_chracter.png", paint_magician},
    {"MS_hat.png", paint_top_hat},
    {"Games_Trailer_02.png", paint_trailer},
    {"More (1).png", paint_more_badge},
    {"loding_Play.png", paint_button},
    {"play_button.png", paint_button},
    {"mg_2_Play_button.png", paint_button},
    {"Play_again_button.png", paint_button},
    {"Continue_button.png", paint_button},
    {"HOME_button.png", paint_button},
    {"menu_button.png", paint_button},
    {"magic_03_show_button.png", paint_button},
    {"magic_03_shuffle_button.png", paint_button},
    {"Magic_01.png", paint_trick_button},
    {"Magic_02.png", paint_trick_button},
    {"Magic_03.png", paint_trick_button},
    {"Choose_number_01.png", paint_number},
    {"Choose_number_02.png", paint_number},
    {"Choose_number_03.png", paint_number},
    {"magic_03_number_01.png", paint_number},
    {"magic_03_number_02.png", paint_number},
    {"magic_03_number_03.png", paint_number},
    {"magic_03_number_04.png", paint_number},
    {"taxt-panel.png", paint_text_panel},
    {"taxt_panel.png", paint_text_panel},
    {"text_panel_text1.png", paint_panel_text},
    {"text_panel_text2.png", paint_panel_text},
    {"text_panel_text3.png", paint_panel_text},
    {"Think-of-any-card-.png", paint_panel_text},
    {"Press-Number-which---your-card-in-rowpng.png", paint_panel_text},
    {"Press-Number-which---your-card-in-column-.png", paint_panel_text},
    {"Press-Show-.png", paint_panel_text},
    {"You-can-see-6-diffrent-cards.png", paint_caption},
    {"select-and-think-on-one.png", paint_caption},
    {"just-think-on-it.png", paint_caption},
    {"its-time-to-find-the-card-on-your-mind.png", paint_caption},
    {"Your-card-is-gone.png", paint_caption},
    {"magic_03_taxt_01.png", paint_message_plaque},
    {"I-am-going-to-read-your-mind-With-illusion-mind-trick----.png", paint_message_plaque},
};

}  // namespace

Painter find_painter(std::string_view name) {
    // Card faces are recognised by their own lookup and share one painter, so they have no rows in
    // the table. As this comes first, a row added for a card face's name would never be reached.
    if (find_card_face(name)) return paint_card_image;
    // A plain scan from the top, where the first match wins: of two rows with the same name, the
    // later one would have no effect. The order of the rows does not matter otherwise.
    for (const Entry& e : kPainters)
        if (e.name == name) return e.painter;
    // Null is the answer for an unknown name, not an error, so a caller must test the result
    // before calling through it.
    return nullptr;
}

}  // namespace parlour::art
