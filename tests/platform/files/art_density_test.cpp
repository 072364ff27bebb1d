// Denser art: the density a picture's scale takes, the file an image is read from at it (its
// copy where the folder has one, else the 1x file), and the texture cache following the scale
// while sprites keep the 1x file's size.
#include "platform/sdl/files/art_density.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/images/image_preloader.h"
#include "tests/platform/fixture_assets.h"

namespace {

const platform::ArtDensities kTwoX({{2, "2x"}});

TEST(ArtDensities, ThePictureScaleChoosesTheDensity) {
    struct Case {
        float scale;
        int with_2x, with_2x_and_3x, none;
    };
    const Case kCases[] = {
        {0.5f, 1, 1, 1},  {1.0f, 1, 1, 1}, {1.49f, 1, 1, 1}, {1.5f, 2, 2, 1},  {2.0f, 2, 2, 1},
        {2.49f, 2, 2, 1}, {2.5f, 2, 3, 1}, {4.0f, 2, 3, 1},  {1.52f, 2, 2, 1},  // a 390-point phone
                                                                                // at device scale 3
    };
    const platform::ArtDensities two_and_three({{3, "3x"}, {2, "2x"}});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(kTwoX.for_scale(c.scale), c.with_2x);
        EXPECT_EQ(two_and_three.for_scale(c.scale), c.with_2x_and_3x);
        EXPECT_EQ(platform::ArtDensities().for_scale(c.scale), c.none);
    }
}

class DenserFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform_test::make_temp_folder("density");
        std::filesystem::create_directory(folder_ + "/2x");
        auto red = [](int, int) { return 0xFF0000u; };
        auto blue = [](int, int) { return 0x0000FFu; };
        ASSERT_TRUE(platform_test::write_png(folder_ + "/a.png", 10, 6, red));
        ASSERT_TRUE(platform_test::write_png(folder_ + "/2x/a.png", 20, 12, blue));
        ASSERT_TRUE(platform_test::write_png(folder_ + "/b.png", 8, 8, red));
        // A folder where a copy should be is no copy.
        std::filesystem::create_directory(folder_ + "/2x/c.png");
        ASSERT_TRUE(platform_test::write_png(folder_ + "/c.png", 4, 4, red));
        // A copy whose header is right and whose pixels are missing.
        ASSERT_TRUE(platform_test::write_png(folder_ + "/d.png", 6, 6, red));
        platform_test::write_file(folder_ + "/2x/d.png", platform_test::png_of_size(12, 12));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

TEST_F(DenserFolder, AnImageIsReadFromItsCopyWhereThereIsOneElseFromItsOneXFile) {
    EXPECT_EQ(kTwoX.image_path(folder_, 2, "a.png"), folder_ + "/2x/a.png");
    EXPECT_EQ(kTwoX.image_path(folder_, 1, "a.png"), folder_ + "/a.png");
    EXPECT_EQ(kTwoX.image_path(folder_, 2, "b.png"), folder_ + "/b.png");
    EXPECT_EQ(kTwoX.image_path(folder_, 2, "c.png"), folder_ + "/c.png");
    // A density the folder does not offer reads the 1x files.
    EXPECT_EQ(kTwoX.image_path(folder_, 3, "a.png"), folder_ + "/a.png");
    EXPECT_EQ(platform::ArtDensities().image_path(folder_, 2, "a.png"), folder_ + "/a.png");
}

TEST_F(DenserFolder, TheTextureCacheFollowsTheScaleAndSpritesKeepTheOneXSize) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        platform::TextureCache textures(renderer, folder_, nullptr);
        textures.set_densities(kTwoX);
        textures.follow_scale(1.0f);
        EXPECT_EQ(textures.image("a.png").width, 10);
        const unsigned before = textures.generation();
        textures.follow_scale(1.2f);  // still 1x: nothing is made again
        EXPECT_EQ(textures.generation(), before);
        textures.follow_scale(2.0f);
        EXPECT_EQ(textures.density(), 2);
        EXPECT_NE(textures.generation(), before) << "the 1x textures were kept";
        EXPECT_EQ(textures.image("a.png").width, 20);
        EXPECT_EQ(textures.image("a.png").height, 12);
        EXPECT_EQ(textures.image("b.png").width, 8) << "without a copy, the 1x file";
        EXPECT_EQ(textures.image("d.png").width, 6) << "a copy that cannot be decoded: the 1x file";
        textures.follow_scale(1.0f);
        EXPECT_EQ(textures.image("a.png").width, 10);
    }
    {
        // Decoded ahead at 2x: the copies. What was decoded at another density than the one
        // drawn is not used.
        platform::ImagePreloader ahead(folder_, {"a.png", "b.png"}, kTwoX, 2);
        platform::TextureCache textures(renderer, folder_, nullptr, &ahead);
        textures.set_densities(kTwoX);
        textures.follow_scale(1.0f);
        EXPECT_EQ(textures.image("a.png").width, 10);
        auto drain = [&] {
            for (int guard = 0; guard < 10000 && !ahead.finished(); ++guard) {
                ahead.step(0.01);
                textures.make_next_ready();
                SDL_Delay(1);
            }
            ASSERT_TRUE(ahead.finished());
        };
        drain();
        EXPECT_EQ(textures.image("a.png").width, 10);
        // A density change decodes again ahead of need: the old texture draws (in the same
        // box) until the new one is made, and nothing is decoded as it is drawn.
        textures.follow_scale(2.0f);
        EXPECT_EQ(textures.image("a.png").width, 10);
        const unsigned before = textures.generation();
        drain();
        EXPECT_EQ(textures.image("a.png").width, 20);
        EXPECT_EQ(textures.image("b.png").width, 8);
        EXPECT_NE(textures.generation(), before) << "a texture replaced is another picture";
        textures.follow_scale(1.0f);
        drain();
        EXPECT_EQ(textures.image("a.png").width, 10);
    }
    // The sprite's size, which sets its box and its touches, is the 1x file's.
    platform::FileImageSizes sizes(folder_);
    std::optional<engine::Size> a = sizes.image_size("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(a->height, 6);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A page starts on the 1x files and its 2x copies arrive while it runs: the textures made from
// the 1x files are made again from the copies ahead of need, and every frame meanwhile draws
// the image (its 1x texture until the copy's takes its place). A copy that arrives broken
// leaves the 1x texture drawing.
TEST_F(DenserFolder, CopiesArrivingLaterTakeThePlaceOfTexturesMadeFromOneXFiles) {
    std::filesystem::rename(folder_ + "/2x/a.png", folder_ + "/a-later.png");
    std::filesystem::rename(folder_ + "/2x/d.png", folder_ + "/d-later.png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        platform::ImagePreloader ahead(folder_, {"a.png", "b.png", "d.png"}, kTwoX, 2);
        platform::TextureCache textures(renderer, folder_, nullptr, &ahead);
        textures.set_densities(kTwoX);
        textures.follow_scale(2.0f);
        platform::AheadOfNeed work(ahead, textures);
        auto work_until_done = [&] {
            for (int guard = 0; guard < 5000 && !work.finished(); ++guard) {
                work.step(0.01);
                EXPECT_EQ(textures.image("a.png").height * 10, textures.image("a.png").width * 6)
                    << "a frame without the image, or of another shape";
                EXPECT_GT(textures.image("d.png").width, 0);
                SDL_Delay(1);
            }
            ASSERT_TRUE(work.finished());
        };
        work_until_done();
        EXPECT_EQ(textures.image("a.png").width, 10) << "no copy yet: the 1x file";
        EXPECT_TRUE(textures.outdated_images().empty());

        std::filesystem::rename(folder_ + "/a-later.png", folder_ + "/2x/a.png");
        std::filesystem::rename(folder_ + "/d-later.png", folder_ + "/2x/d.png");
        EXPECT_EQ(textures.outdated_images(), (std::vector<std::string>{"a.png", "d.png"}));
        const unsigned before = textures.generation();
        work.denser_files_arrived();
        EXPECT_FALSE(work.finished());
        work_until_done();
        EXPECT_EQ(textures.image("a.png").width, 20);
        EXPECT_EQ(textures.image("a.png").height, 12);
        EXPECT_NE(textures.generation(), before) << "a texture replaced in the same generation";
        EXPECT_EQ(textures.image("d.png").width, 6) << "the broken copy replaced the 1x texture";
        EXPECT_EQ(textures.image("b.png").width, 8);
        EXPECT_TRUE(textures.outdated_images().empty()) << "the broken copy is tried again";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
