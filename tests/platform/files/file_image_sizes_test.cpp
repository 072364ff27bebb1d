// Image sizes from the files' headers, and, in a folder that is still filling (a page's later
// package on a slow connection), from the design sizes until each file arrives.
#include "platform/sdl/files/file_image_sizes.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/platform/fixture_assets.h"

namespace {

// The sizes the files will have: a table, as the game's manifest is.
class DesignSizes : public engine::ImageService {
  public:
    std::optional<engine::Size> image_size(const std::string& name) override {
        if (name == "late.png") return engine::Size{40, 30};
        return std::nullopt;
    }
};

TEST(FileImageSizes, AFileNotThereYetIsSizedByDesignUntilItArrivesThenByItsHeader) {
    std::string folder = platform_test::make_temp_folder("sizes");
    ASSERT_TRUE(platform_test::write_png(folder + "/here.png", 12, 8, [](int, int) { return 0u; }));
    DesignSizes design;
    platform::FileImageSizes sizes(folder, &design);

    std::optional<engine::Size> here = sizes.image_size("here.png");
    ASSERT_TRUE(here);
    EXPECT_EQ(here->width, 12);
    EXPECT_EQ(here->height, 8);

    // Before its file arrives, the sprite gets the box it will draw in, not none.
    std::optional<engine::Size> early = sizes.image_size("late.png");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->width, 40);
    EXPECT_EQ(early->height, 30);

    // Once it is there, its header speaks (a different size shows the header was read).
    ASSERT_TRUE(
        platform_test::write_png(folder + "/late.png", 20, 10, [](int, int) { return 0u; }));
    std::optional<engine::Size> arrived = sizes.image_size("late.png");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->width, 20);

    // Without a table of design sizes a missing file has no size, as on the desktop.
    platform::FileImageSizes desktop(folder);
    EXPECT_FALSE(desktop.image_size("missing.png"));
}

}  // namespace
