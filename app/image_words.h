// The game's words as data: what every image with lettering says, as the generator letters it
// (its lines, and a second smaller line where the image has one), and the name of every card
// image ("seven of spades"). The art draws its words from this table and the reach layer reads
// them from it, so what a player sees and what a screen reader says are one text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace parlour {

struct ImageWords {
    std::string_view image;
    std::string_view text;   // lines separated by '\n'
    std::string_view small;  // a second, smaller line where the image has one
};

std::span<const ImageWords> image_words();
// The lettering of an image, or null when it has none (cards have names, not lettering).
const ImageWords* find_image_words(std::string_view image);
// "seven of spades" for a card image; empty for any other image.
std::string card_name(std::string_view image);
// What the image says, read aloud: its lines and its small line joined by spaces, or the card
// it shows; empty for an image without words.
std::string spoken_words(std::string_view image);

}  // namespace parlour
