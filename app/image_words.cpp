// The words table, and the words of an image read aloud.
#include "app/image_words.h"

#include "app/card_faces.h"

namespace parlour {

namespace {

constexpr ImageWords kImageWords[] = {
    // Titles.
    {"londing_title.png", "Parlour", "mind-reading card magic"},
    {"MS_title.png", "Parlour", "card magic & mind reading"},
    {"Choose_Magic_title.png", "Choose your magic", ""},
    // The loading screen's panel and balloons, and the More badge.
    {"loding.png", "Loading", ""},
    {"more_baloons.png", "More", "games"},
    {"More (1).png", "More", ""},
    // Buttons.
    {"loding_Play.png", "Play", ""},
    {"play_button.png", "Play", ""},
    {"mg_2_Play_button.png", "Play", ""},
    {"Play_again_button.png", "Play again", ""},
    {"Continue_button.png", "Continue", ""},
    {"HOME_button.png", "HOME", ""},
    {"menu_button.png", "Menu", ""},
    {"magic_03_show_button.png", "Show", ""},
    {"magic_03_shuffle_button.png", "Shuffle", ""},
    // The three trick buttons.
    {"Magic_01.png", "The Three-Row\nTrick", ""},
    {"Magic_02.png", "The Six-Card\nIllusion", ""},
    {"Magic_03.png", "The Grid\nTrick", ""},
    // Trick 1's row buttons: the word, then the row's digit.
    {"Choose_number_01.png", "ROW 1", ""},
    {"Choose_number_02.png", "ROW 2", ""},
    {"Choose_number_03.png", "ROW 3", ""},
    // Trick 3's row and column numbers.
    {"magic_03_number_01.png", "1", ""},
    {"magic_03_number_02.png", "2", ""},
    {"magic_03_number_03.png", "3", ""},
    {"magic_03_number_04.png", "4", ""},
    // Trick 1's texts on its panel.
    {"text_panel_text1.png", "Pick a card and\nkeep it in mind", ""},
    {"text_panel_text2.png", "Remember your card!", ""},
    {"text_panel_text3.png", "Press the row\nyour card is in", ""},
    // Trick 3's prompts on its panel.
    {"Think-of-any-card-.png", "Think of any card", ""},
    {"Press-Number-which---your-card-in-rowpng.png",
     "Press the number\nof the row\nyour card is in", ""},
    {"Press-Number-which---your-card-in-column-.png",
     "Press the number\nof the column\nyour card is in", ""},
    {"Press-Show-.png", "Press Show", ""},
    // Trick 2's instructions under the cards and its message between them.
    {"You-can-see-6-diffrent-cards.png", "You can see 6 different cards", ""},
    {"select-and-think-on-one.png", "Select and think of one", ""},
    {"just-think-on-it.png", "Just think of it", ""},
    {"its-time-to-find-the-card-on-your-mind.png", "It's time to find the card in your mind", ""},
    {"Your-card-is-gone.png", "Your card is gone!", ""},
    // Trick 2's two overlay messages.
    {"magic_03_taxt_01.png", "Six cards will appear.\nChoose one in your mind.", ""},
    {"I-am-going-to-read-your-mind-With-illusion-mind-trick----.png",
     "I am going to read your mind\nwith an illusion trick", ""},
};

constexpr std::string_view kRankNames[] = {"",     "ace",  "two",   "three", "four",
                                           "five", "six",  "seven", "eight", "nine",
                                           "ten",  "jack", "queen", "king"};
constexpr std::string_view kSuitNames[] = {"spades", "hearts", "diamonds", "clubs"};

void append_line(std::string& out, std::string_view line) {
    for (char c : line) out += c == '\n' ? ' ' : c;
}

}  // namespace

std::span<const ImageWords> image_words() {
    return kImageWords;
}

const ImageWords* find_image_words(std::string_view image) {
    for (const ImageWords& w : kImageWords)
        if (w.image == image) return &w;
    return nullptr;
}

std::string card_name(std::string_view image) {
    const CardFace* face = find_card_face(image);
    if (!face || face->rank < 1 || face->rank > 13) return {};
    std::string name(kRankNames[face->rank]);
    name += " of ";
    name += kSuitNames[static_cast<int>(face->suit)];
    return name;
}

std::string spoken_words(std::string_view image) {
    const ImageWords* w = find_image_words(image);
    if (!w) return card_name(image);
    std::string out;
    append_line(out, w->text);
    if (!w->small.empty()) {
        out += ' ';
        append_line(out, w->small);
    }
    return out;
}

}  // namespace parlour
