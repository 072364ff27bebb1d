// The table of what each screen draws, against the screens themselves: the real game played
// by a player pressing what it offers (mostly what takes it on), at random moments, for an hour of
// game time over several seeds; every image drawn while a screen runs is in its row, every image a
// row names was drawn on its screen, every scene names its screen's images, and the rows together
// name every image of the manifest.
#include "app/screen_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "engine/testing/recording_services.h"

namespace parlour {
namespace {

// The row whose images the scene keeps, or null when none does.
const ScreenArt* row_of(const engine::Scene& scene) {
    for (const ScreenArt& row : every_screen_art())
        if (art_to_keep(row) == scene.art()) return &row;
    return nullptr;
}

TEST(ScreenArt, EveryImageDrawnIsInItsScreensRowAndEveryRowsImageIsDrawnThere) {
    std::map<std::string_view, std::set<std::string>> drawn;  // by screen
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        engine::testing::RecordingServices rec;
        rec.random = engine::testing::SeededRandom(seed);
        ManifestImages sizes;
        engine::Services services = rec.services();
        services.images = &sizes;
        GameApp app(services);
        ASSERT_TRUE(app.application_did_finish_launching());
        engine::Director& d = app.director();
        std::mt19937 player(static_cast<unsigned>(seed));
        std::vector<engine::DrawItem> items;
        int next_press = 60 * 11;  // past the loading screen's counter
        for (int frame = 0; frame < 60 * 60 * 20; ++frame) {
            d.tick(1.0f / 60.0f);
            const engine::Scene* scene = d.running_scene();
            ASSERT_NE(scene, nullptr);
            const ScreenArt* row = row_of(*scene);
            ASSERT_NE(row, nullptr) << "a scene at frame " << frame << " names no screen's art";
            items.clear();
            d.collect_draw_list(items);
            for (const engine::DrawItem& item : items) {
                if (item.kind == engine::DrawItem::Kind::Text || !item.name) continue;
                EXPECT_TRUE(std::find(row->draws.begin(), row->draws.end(), *item.name) !=
                            row->draws.end())
                    << row->screen << " draws " << *item.name << ", which its row lacks";
                drawn[row->screen].insert(*item.name);
            }
            if (frame < next_press) continue;
            // Mostly what takes the screen on (answers, Play, Continue, Show), so that each
            // trick is played to its end now and then; sometimes a way out.
            engine::TouchTargets live = d.live_touch_targets();
            engine::TouchTargets onward;
            for (const engine::TouchTarget& t : live)
                if (t.words != "Menu" && t.words != "HOME" && t.words != "Shuffle")
                    onward.push_back(t);
            if (player() % 10 != 0) live = onward;
            if (!live.empty()) {
                const engine::Vec2 p = live[player() % live.size()].centre();
                d.touch_began(p);
                d.touch_ended(p);
            }
            next_press = frame + 30 + static_cast<int>(player() % 240);
        }
    }
    for (const ScreenArt& row : every_screen_art())
        for (std::string_view image : row.draws)
            EXPECT_TRUE(drawn[row.screen].count(std::string(image)))
                << row.screen << "'s row names " << image << ", never drawn there";
}

TEST(ScreenArt, TheRowsNameEveryImageOfTheManifestAndNothingElse) {
    std::set<std::string> named;
    for (const ScreenArt& row : every_screen_art())
        for (std::string_view image : row.draws) {
            const AssetEntry* e = find_asset(image);
            EXPECT_TRUE(e && e->kind == AssetKind::Image)
                << image << " is no image of the manifest";
            named.insert(std::string(image));
        }
    for (const std::string& image : image_names())
        EXPECT_TRUE(named.count(image)) << image << " is drawn by no screen's row";
}

TEST(ScreenArt, AScreenKeepsItsOwnImagesFirstThenThoseOfTheScreensItLeadsToOnce) {
    const std::vector<std::string> keep = art_to_keep(art_of(Route::Trick1));
    ASSERT_GE(keep.size(), art_of(Route::Trick1).draws.size());
    EXPECT_EQ(keep.front(), "play_screen_BG.png");
    EXPECT_EQ(keep[art_of(Route::Trick1).draws.size()], "LS_BG.png") << "the selection next";
    EXPECT_EQ(std::set<std::string>(keep.begin(), keep.end()).size(), keep.size());
    for (const char* image : {"MS_BG.png", "027.png", "Magic_01.png"})
        EXPECT_NE(std::find(keep.begin(), keep.end(), image), keep.end()) << image;
    for (const char* image : {"magic_03_card_01.png", "fast_seen_card_01.png", "loding.png"})
        EXPECT_EQ(std::find(keep.begin(), keep.end(), image), keep.end()) << image;
}

}  // namespace
}  // namespace parlour
