// The page's first package (web/first_package.txt) holds what the loading screen needs: played
// to its end, its balloons touched, the loading screen asks for no image or sound outside the
// list, and its background's backdrop is in it; every name listed is a file of the asset folder.
// The images the desktop decodes first, while its window opens, are the ones the loading screen
// draws, all of them and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "app/asset_manifest.h"
#include "app/screen_art.h"
#include "screens/lodingscreen.h"
#include "tests/screens/screen_probe.h"
#include "tests/support/game_harness.h"

namespace parlour {
namespace {

// The manifest's sizes, and every name asked for.
class AskedImages : public engine::ImageService {
  public:
    std::set<std::string> asked;
    std::optional<engine::Size> image_size(const std::string& name) override {
        asked.insert(name);
        return sizes_.image_size(name);
    }

  private:
    ManifestImages sizes_;
};

std::set<std::string> first_package() {
    std::set<std::string> names;
    std::ifstream in(PARLOUR_FIRST_PACKAGE);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

TEST(FirstPackage, HoldsEveryFileTheLoadingScreenAsksForAndNamesOnlyAssetFiles) {
    const std::set<std::string> listed = first_package();
    ASSERT_FALSE(listed.empty()) << "cannot read " << PARLOUR_FIRST_PACKAGE;
    testing::Harness h;
    AskedImages images;
    h.app = std::make_unique<testing::TestApp>([&] {
        engine::Services s = h.rec.services();
        s.images = &images;
        return s;
    }());
    h.run(lodingscreen::createScene());
    auto* screen = h.screen<lodingscreen>();
    ASSERT_NE(screen, nullptr);
    h.advance(12.0);  // the title, the progress to 100 and the slide-in of its buttons
    h.tap_node(testing::sprite_named(screen, "more_baloons.png"));
    h.advance(1.0);

    std::set<std::string> needed = images.asked;
    for (const std::string& e : h.rec.audio.effects()) needed.insert(e);
    ASSERT_TRUE(needed.count("loading_screen_bg.png"));
    ASSERT_FALSE(h.rec.audio.effects().empty()) << "the balloons' touch played no sound";
    needed.insert(std::string(find_backdrop("loading_screen_bg.png")->file));
    for (const std::string& name : needed)
        EXPECT_TRUE(listed.count(name)) << name << " is not listed";
    for (const std::string& name : listed) {
        bool backdrop = std::any_of(backdrops().begin(), backdrops().end(),
                                    [&](const BackdropEntry& b) { return b.file == name; });
        EXPECT_TRUE(find_asset(name) || backdrop) << name << " is no file of the asset folder";
    }
}

TEST(FirstScreenImages, AreTheImagesTheLoadingScreenDrawsThroughItsSeconds) {
    testing::Harness h;
    AskedImages images;
    h.app = std::make_unique<testing::TestApp>([&] {
        engine::Services s = h.rec.services();
        s.images = &images;
        return s;
    }());
    h.run(lodingscreen::createScene());
    ASSERT_NE(h.screen<lodingscreen>(), nullptr);
    h.advance(12.0);
    const std::vector<std::string> first = first_screen_images();
    EXPECT_EQ(images.asked, std::set<std::string>(first.begin(), first.end()));
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
}

}  // namespace
}  // namespace parlour
