// The game's words table: every image the generator letters or paints as a card has its
// words, every entry is an image of the manifest, and the words read as the player reads them.
#include "app/image_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/asset_manifest.h"
#include "app/card_faces.h"
#include "tools/asset_gen/figures/figures.h"
#include "tools/asset_gen/lettering/lettering.h"
#include "tools/asset_gen/painter_table.h"

namespace parlour {
namespace {

// The painters that draw words on their image.
const std::set<art::Painter> kLetteringPainters = {
    art::paint_title,          art::paint_button,     art::paint_trick_button,
    art::paint_number,         art::paint_panel_text, art::paint_caption,
    art::paint_message_plaque, art::paint_more_badge, art::paint_more_balloons,
    art::paint_loading_panel,
};

TEST(ImageWords, EveryImageWithWordsHasItsEntry) {
    int lettered = 0, cards = 0;
    for (const AssetEntry& e : asset_manifest()) {
        if (e.kind != AssetKind::Image) continue;
        const art::Painter painter = art::find_painter(e.name);
        if (kLetteringPainters.count(painter)) {
            ++lettered;
            EXPECT_NE(find_image_words(e.name), nullptr) << e.name << " is lettered without words";
        } else if (find_card_face(e.name)) {
            ++cards;
            EXPECT_NE(card_name(e.name), "") << e.name;
        } else {
            EXPECT_EQ(spoken_words(e.name), "") << e.name << " has words but no lettering";
        }
    }
    EXPECT_EQ(cards, 27 + 16 + 6 + 5);
    EXPECT_EQ(lettered, static_cast<int>(image_words().size()));
    for (const ImageWords& w : image_words())
        EXPECT_NE(find_asset(w.image), nullptr) << w.image << " is not an image of the game";
}

TEST(ImageWords, ReadAsThePlayerReadsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Magic_03.png", "The Grid Trick"},                     // lines joined
        {"MS_title.png", "Parlour card magic & mind reading"},  // the small line after
        {"Choose_number_02.png", "ROW 2"},
        {"magic_03_number_04.png", "4"},
        {"text_panel_text3.png", "Press the row your card is in"},
        {"04.png", "seven of diamonds"},
        {"magic_03_card_01.png", "ace of hearts"},
        {"fast_seen_card_03.png", "jack of clubs"},
        {"second_seen_card_02.png", "queen of diamonds"},
        {"013.png", "queen of spades"},
        {"020.png", "king of diamonds"},
        {"012.png", "ten of diamonds"},
        {"MS_BG.png", ""},
        {"no such image.png", ""},
    };
    for (const auto& [image, words] : cases) EXPECT_EQ(spoken_words(image), words) << image;
}

}  // namespace
}  // namespace parlour
