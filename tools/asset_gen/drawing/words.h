// The words an image is lettered with, from the game's words table.
#pragma once

#include <string_view>

#include "app/image_words.h"

namespace parlour::art {

// The image's words; "?" for an image missing from the table (the words test catches that).
const ImageWords& words_of(std::string_view image);

}  // namespace parlour::art
