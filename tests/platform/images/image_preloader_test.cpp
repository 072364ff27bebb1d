// Images decoded ahead of need, in whichever variant this program is built with (the worker
// thread or the steps between frames): every image is handed out once, by name or as the next
// one ready, with its pixels, its opacity or its error; the textures made ahead are the ones
// drawn; and a preloader dropped half-way stops cleanly.
#include "platform/sdl/images/image_preloader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/images/preload_queue.h"
#include "platform/sdl/text/ttf_text.h"
#include "tests/platform/fixture_assets.h"

namespace {

class ImagePreloading : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform_test::make_temp_folder("preload");
        for (int i = 0; i < 6; ++i)
            platform_test::write_png(folder_ + "/opaque" + std::to_string(i) + ".png", 40 + i, 30,
                                     [i](int x, int y) { return std::uint32_t(x * y * (i + 1)); });
        platform_test::write_png_rgba(folder_ + "/soft.png", 20, 20, [](int x, int) {
            return x < 10 ? 0xFF00FF00u : 0x4000FF00u;
        });
        platform_test::write_file(folder_ + "/broken.png", "\x89PNG\r\n\x1a\nnot a png at all");
        names_ = {"opaque0.png", "soft.png",    "opaque1.png", "broken.png",  "opaque2.png",
                  "opaque3.png", "opaque1.png", "missing.png", "opaque4.png", "opaque5.png"};
    }

    // Steps (and waits for the worker) until every image is handed out as ready.
    static std::map<std::string, platform::DecodedImage> drain(platform::ImagePreloader& p) {
        std::map<std::string, platform::DecodedImage> got;
        for (int guard = 0; guard < 10000 && !p.finished(); ++guard) {
            p.step(0.001);
            while (auto ready = p.take_ready()) {
                EXPECT_FALSE(got.count(ready->first)) << ready->first << " handed out twice";
                got.emplace(ready->first, std::move(ready->second));
            }
            SDL_Delay(1);
        }
        EXPECT_TRUE(p.finished());
        return got;
    }

    std::string folder_;
    std::vector<std::string> names_;
};

TEST_F(ImagePreloading, EveryImageIsHandedOutOnceWithItsPixelsOpacityOrError) {
    platform::ImagePreloader p(folder_, names_);
    std::optional<platform::DecodedImage> soft = p.take("soft.png");
    ASSERT_TRUE(soft && soft->surface);
    EXPECT_EQ(soft->surface->w, 20);
    EXPECT_FALSE(soft->opaque);
    EXPECT_FALSE(p.take("soft.png")) << "handed out twice";
    EXPECT_FALSE(p.take("other.png")) << "not one of the names";

    std::map<std::string, platform::DecodedImage> got = drain(p);
    EXPECT_EQ(got.size(), 8u);  // the ten names less the one taken and the repeated one
    for (int i = 0; i < 6; ++i) {
        const platform::DecodedImage& d = got["opaque" + std::to_string(i) + ".png"];
        ASSERT_TRUE(d.surface) << i;
        EXPECT_EQ(d.surface->w, 40 + i);
        EXPECT_TRUE(d.opaque) << i;
    }
    for (const char* bad : {"broken.png", "missing.png"}) {
        EXPECT_FALSE(got[bad].surface) << bad;
        EXPECT_FALSE(got[bad].error.empty()) << bad;
    }
    EXPECT_FALSE(p.take("opaque3.png")) << "handed out as ready already";
}

#ifdef PARLOUR_PRELOAD_STEPS
// A page's later files: while they are arriving, the steps wait at the first image not there
// yet (nothing after it is decoded, nothing handed out as missing); once it arrives they go on,
// and once the host says all arrived, one still missing is handed out with its error.
TEST_F(ImagePreloading, WhileFilesArriveTheStepsWaitAtTheFirstNotThereYet) {
    platform::ImagePreloader p(folder_, {"opaque0.png", "late.png", "opaque1.png", "gone.png"});
    p.files_arriving(true);
    for (int i = 0; i < 5; ++i) p.step(0.01);
    auto first = p.take_ready();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, "opaque0.png");
    EXPECT_FALSE(p.take_ready()) << "decoded past a file not there yet";
    EXPECT_FALSE(p.finished());

    platform_test::write_png(folder_ + "/late.png", 8, 8, [](int, int) { return 0xFF0000u; });
    p.step(0.01);
    auto late = p.take_ready();
    ASSERT_TRUE(late && late->second.surface);
    EXPECT_EQ(late->first, "late.png");
    for (int i = 0; i < 5; ++i) p.step(0.01);
    auto next = p.take_ready();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, "opaque1.png");
    EXPECT_FALSE(p.take_ready()) << "gone.png is not there yet";

    p.files_arriving(false);
    p.step(0.01);
    auto gone = p.take_ready();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->first, "gone.png");
    EXPECT_TRUE(gone->second.missing);
    EXPECT_TRUE(p.finished());
}
#endif

// Decoding ahead waits for its start to be allowed (the asset folder's check): the gate here
// writes the files, so an image decoded before it said yes would come out missing; after a no,
// nothing is decoded or handed out.
TEST_F(ImagePreloading, NothingIsDecodedBeforeItMayStartNorAfterANo) {
    const std::string later = platform_test::make_temp_folder("preload_gate");
    platform::ImagePreloader yes(
        later, {"a.png", "b.png"}, {}, 1,
        {[&later] {
             for (const char* name : {"/a.png", "/b.png"})
                 platform_test::write_png(later + name, 8, 8, [](int, int) { return 0x00FF00u; });
             return true;
         },
         {}});
    std::map<std::string, platform::DecodedImage> got = drain(yes);
    ASSERT_EQ(got.size(), 2u);
    for (const auto& [name, image] : got)
        EXPECT_TRUE(image.surface) << name << " was decoded before it might be";

    platform::ImagePreloader no(folder_, names_, {}, 1, {[] { return false; }, {"soft.png"}});
    no.decode_first();
    EXPECT_TRUE(drain(no).empty()) << "decoded after a no";
}

// The first frame's images, wherever they stand in the list, are decoded first (by the worker,
// or without one all at once as the window is about to open), and nothing else until the first
// step; an image wanted before then is decoded by the one who wants it.
TEST_F(ImagePreloading, UntilTheFirstStepOnlyTheFirstFramesImagesAreDecoded) {
    platform::ImagePreloader p(folder_, names_, {}, 1, {{}, {"opaque3.png", "soft.png"}});
    p.decode_first();
    std::vector<std::string> early;
    for (int guard = 0; guard < 5000 && early.size() < 2; ++guard) {
        while (auto ready = p.take_ready()) early.push_back(ready->first);
        SDL_Delay(1);
    }
    EXPECT_EQ(early, (std::vector<std::string>{"soft.png", "opaque3.png"}));
    std::optional<platform::DecodedImage> wanted = p.take("opaque4.png");
    EXPECT_TRUE(wanted && wanted->surface);
    SDL_Delay(30);
    EXPECT_FALSE(p.take_ready()) << "decoded past the first frame's images before the first step";
    EXPECT_FALSE(p.finished());

    p.step(0.01);
    std::map<std::string, platform::DecodedImage> rest = drain(p);
    EXPECT_EQ(rest.size(), 6u);  // eight names less the two first and the one wanted
    EXPECT_FALSE(rest.count("opaque4.png"));
}

TEST_F(ImagePreloading, TexturesMadeAheadAreTheOnesDrawnAndKeepTheirOpacity) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        platform::ImagePreloader p(folder_, names_);
        platform::TextureCache textures(renderer, folder_, nullptr, &p);
        platform::AheadOfNeed ahead(p, textures);
        for (int guard = 0; guard < 10000 && !ahead.finished(); ++guard) {
            ahead.step(0.01);
            SDL_Delay(1);
        }
        ASSERT_TRUE(ahead.finished());
        // The nine names but the missing one, which is not kept: it is tried again when drawn.
        EXPECT_EQ(textures.image_count(), 8u);
        platform::ImageTexture soft = textures.image("soft.png");
        platform::ImageTexture opaque = textures.image("opaque2.png");
        EXPECT_TRUE(soft.texture && opaque.texture);
        EXPECT_FALSE(soft.opaque);
        EXPECT_TRUE(opaque.opaque);
        EXPECT_FALSE(textures.image("broken.png").texture);
        EXPECT_EQ(textures.image_count(), 8u) << "an image made ahead was made again";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A texture is made only when the time left holds the longest one made so far; a still
// picture makes the next whatever it takes, so one slow make (a busy machine) leaves none
// waiting for good. Here no frame has any time to spare: the textures come one a still step.
TEST_F(ImagePreloading, AStillPictureMakesTheNextTextureWhenNoTimeHoldsIt) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        platform::ImagePreloader p(folder_, {"opaque0.png", "opaque1.png", "soft.png"});
        platform::TextureCache textures(renderer, folder_, nullptr, &p);
        platform::AheadOfNeed ahead(p, textures);
        for (int guard = 0; guard < 10000 && !ahead.finished(); ++guard) {
            p.step(0.01);  // without a worker thread, the decoding is done here
            const std::size_t made = textures.image_count();
            ahead.step(1e-9);
            if (made > 0) {
                EXPECT_EQ(textures.image_count(), made) << "made in no time";
            }
            ahead.step(1e-9, true);
            EXPECT_LE(textures.image_count(), made + 1) << "a still step made more than one";
            SDL_Delay(1);
        }
        ASSERT_TRUE(ahead.finished()) << "work ahead stopped with textures to make";
        EXPECT_EQ(textures.image_count(), 3u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// The screens change what is wanted: the textures of images no longer kept are freed and
// those wanted and not made are decoded ahead (after the preloader had finished, so its thread
// waited for them), and an image no longer wanted before it was made is never made.
TEST_F(ImagePreloading, TexturesFollowWhatIsKeptAndComeBackAhead) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        platform::ImagePreloader p(folder_, {"opaque0.png", "opaque1.png", "soft.png"});
        platform::TextureCache textures(renderer, folder_, nullptr, &p);
        platform::AheadOfNeed ahead(p, textures);
        auto drain = [&] {
            for (int guard = 0; guard < 10000 && !p.finished(); ++guard) {
                ahead.step(0.01);
                SDL_Delay(1);
            }
            ASSERT_TRUE(p.finished());
        };
        drain();
        EXPECT_EQ(textures.image_count(), 3u);
        const unsigned before = textures.generation();
        textures.keep_only({"opaque1.png", "opaque2.png", "opaque3.png"});
        EXPECT_NE(textures.generation(), before) << "textures freed, the same picture";
        EXPECT_FALSE(textures.holds("opaque0.png"));
        EXPECT_FALSE(textures.holds("soft.png"));
        EXPECT_TRUE(textures.holds("opaque1.png")) << "kept, yet made again";
        EXPECT_FALSE(p.finished()) << "the images now wanted are not decoded";
        drain();
        for (const char* made : {"opaque1.png", "opaque2.png", "opaque3.png"})
            EXPECT_TRUE(textures.holds(made)) << made;
        EXPECT_EQ(textures.image_count(), 3u);
        EXPECT_EQ(textures.image_bytes(), std::size_t(41 + 42 + 43) * 30 * 4);
        // Wanted, then not any more before they were made (decoded or not yet): never made.
        p.want({"opaque4.png", "opaque5.png"});
        SDL_Delay(20);
        textures.keep_only({"opaque0.png"});
        drain();
        EXPECT_FALSE(textures.holds("opaque4.png"));
        EXPECT_FALSE(textures.holds("opaque5.png"));
        EXPECT_TRUE(textures.holds("opaque0.png")) << "a freed image was not brought back";
        EXPECT_EQ(textures.image_count(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A change of screens lets the words drawn before it go: the running screen's are made again
// as it draws them.
TEST_F(ImagePreloading, TheScreensBeforeLetTheirTextTexturesGo) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        platform::TtfText text;
        platform::TextureCache textures(renderer, folder_, &text);
        for (const char* words : {"40", "41", "42"})
            ASSERT_NE(textures.text(words, "Verdana", 30, {0, 0, 0}), nullptr) << words;
        ASSERT_NE(textures.image("opaque0.png").texture, nullptr);
        EXPECT_EQ(textures.text_count(), 3u);
        const unsigned before = textures.generation();
        textures.keep_only({"opaque0.png"});
        EXPECT_EQ(textures.text_count(), 0u);
        EXPECT_NE(textures.generation(), before) << "text textures freed, the same picture";
        EXPECT_TRUE(textures.holds("opaque0.png"));
        EXPECT_NE(textures.text("42", "Verdana", 30, {0, 0, 0}), nullptr) << "not made again";
        EXPECT_EQ(textures.text_count(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(ImagePreloading, APreloaderDroppedHalfWayStopsCleanly) {
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i) many.push_back("opaque" + std::to_string(i % 6) + ".png");
    for (int i = 0; i < 200; ++i) many.push_back("x" + std::to_string(i) + ".png");
    for (double step : {0.0, 0.002}) {
        platform::ImagePreloader p(folder_, many);
        p.step(step);
        std::optional<platform::DecodedImage> first = p.take("opaque0.png");
        EXPECT_TRUE(first && first->surface);
    }
}

}  // namespace

namespace {

platform::DecodedImage read_from(const std::string& file) {
    platform::DecodedImage d;
    d.file = file;
    return d;
}

// Files replaced under the game: wanted again from their new files, the decoded images of the
// old ones not handed out yet are dropped, and each name is decoded once, in the order wanted.
TEST(PreloadQueue, ImagesWantedFromNewFilesDropThoseOfTheOldOnesOnceEach) {
    auto job = [](const char* folder, const char* n) {
        return platform::PreloadJob{n, std::string(folder) + n};
    };
    platform::PreloadQueue q({job("old/", "a"), job("old/", "b"), job("old/", "c")});
    for (const char* n : {"a", "b"}) {
        std::optional<platform::PreloadJob> j = q.next_to_decode(false);
        ASSERT_TRUE(j);
        ASSERT_EQ(j->name, n);
        q.decoded(*j, read_from(j->file));
    }
    ASSERT_TRUE(q.take_ready());  // a, made into a texture
    q.want({job("new/", "a"), job("new/", "b"), job("old/", "c"), job("new/", "b")});
    EXPECT_FALSE(q.take_ready()) << "b's pixels of the replaced file handed out";
    std::vector<std::string> order;
    while (std::optional<platform::PreloadJob> j = q.next_to_decode(false)) {
        order.push_back(j->file);
        q.decoded(*j, read_from(j->file));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"new/a", "new/b", "old/c"}));
    EXPECT_FALSE(q.finished()) << "three decoded images not handed out";
}

}  // namespace
