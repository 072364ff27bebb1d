// The images decoded ahead from the start: the first screen's first, with a backdrop only when
// the picture is to have bars and the asset folder holds its file.
#include "platform/sdl/host/start_images.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/fixture_assets.h"

namespace {

TEST(StartImages, TheFirstScreensBackdropOnlyWhereBarsShowIt) {
    const std::string folder = platform_test::make_temp_folder("start_images");
    for (const char* file :
         {"night.png", "night_backdrop.png", "play.png", "felt.png", "felt_backdrop.png"})
        platform_test::write_file(folder + "/" + file, "png");
    platform::HostConfig config;
    config.asset_folder = folder;
    config.first_images = {"night.png", "play.png"};
    config.preload_images = {"felt.png"};
    config.backdrops = {{"night.png", {"night_backdrop.png", {}}},
                        {"play.png", {"play_backdrop.png", {}}},  // not in the folder
                        {"felt.png", {"felt_backdrop.png", {}}}};
    using Names = std::vector<std::string>;
    EXPECT_EQ(platform::first_of_all(config, false), (Names{"night.png", "play.png"}));
    EXPECT_EQ(platform::first_of_all(config, true),
              (Names{"night.png", "play.png", "night_backdrop.png"}));
    // Every backdrop there is stays among the images the host may want later, once.
    EXPECT_EQ(
        platform::ahead_of_need(config, false),
        (Names{"night.png", "play.png", "felt.png", "felt_backdrop.png", "night_backdrop.png"}));
    EXPECT_EQ(
        platform::ahead_of_need(config, true),
        (Names{"night.png", "play.png", "night_backdrop.png", "felt.png", "felt_backdrop.png"}));
}

}  // namespace
