/*
 * Finds an image's lettering, with a static fallback so the returned reference stays valid.
 */
#include "tools/asset_gen/drawing/words.h"

namespace parlour::art {

const ImageWords& words_of(std::string_view image) {
    static constexpr ImageWords kNone{"", "?", ""};
    const ImageWords* w = find_image_words(image);
    return w ? *w : kNone;
}

}  // namespace parlour::art
