// Each trick performed to its card with the keyboard alone, in a real window under X: from the
// main screen, xdotool's key presses (Tab, the arrows, Enter, Space, digits) are all the player
// gives; it watches the screen as a player does (where its card lies) and answers through the
// focus. Also in the window: the focus ring shows after a key and goes at the next click.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/image_words.h"
#include "engine/sprite.h"
#include "platform/sdl/drawing/focus_ring.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/host/sanitizer_support.h"
#include "platform/sdl/host/window_loop.h"
#include "screens/main_screen.h"
#include "tests/platform/reach/game_services.h"
#include "tests/platform/window_needs.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_3_play_area.h"
#include "tricks/trick2/magic_2_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace {

std::string run(const std::string& command) {
    return platform_test::run_command(command);
}

// The sprites of a node's subtree (trick 2's layers stack inside each other).
void sprites_of(engine::Node* node, std::vector<const engine::Sprite*>& out) {
    for (engine::Node* child : node->children()) {
        if (auto* s = dynamic_cast<const engine::Sprite*>(child)) out.push_back(s);
        sprites_of(child, out);
    }
}

bool in_view(const engine::Sprite* s) {
    const engine::Vec2 p = s->position();
    return s->is_visible() && s->scale_x() > 0 && p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024;
}

constexpr int kWindowWidth = 768, kWindowHeight = 1024;

class KeyboardWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
        PARLOUR_NEEDS(!run("which xdotool").empty(), "xdotool is not installed");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        const std::string title = "parlour keyboard test " + std::to_string(getpid());
        app_ = services_.launch(title, [] { return parlour::Main_Screen::createScene(); });
        std::string error;
        window_ = platform::GameWindow::open(
            {title, {768, 1024}, platform::WindowSize{kWindowWidth, kWindowHeight}}, error);
        ASSERT_TRUE(window_) << error;
        textures_ = std::make_unique<platform::TextureCache>(window_->renderer(),
                                                             reach_test::kAssets, &services_.text);
        platform::GameWindow* win = window_.get();
        presenter_ = std::make_unique<platform::FramePresenter>(
            app_->director(), window_->renderer(), *textures_, [win] { return win->mapping(); });
        performance_ = std::make_unique<platform::Performance>(*app_, *presenter_);
        loop_ = std::make_unique<platform::WindowLoop>(*app_, *window_, *performance_, *presenter_,
                                                       nullptr);
        pump_until([] { return false; }, 0.2);
        const std::string found = run("xdotool search --sync --name '^" + title + "$'");
        xid_ = found.substr(0, found.find('\n'));
        ASSERT_FALSE(xid_.empty()) << "the window did not appear on the X display";
        run("xdotool mousemove --window " + xid_ + " 5 5 windowfocus " + xid_);
    }
    void TearDown() override {
        loop_.reset();
        performance_.reset();
        presenter_.reset();
        textures_.reset();
        window_.reset();
        app_.reset();
        platform::pin_loaded_libraries();
        SDL_Quit();
    }

    // The real frame loop until `done` holds (looked at after each frame, before the loop
    // sleeps through a still stretch) or the time is up; false on time-out.
    bool pump_until(const std::function<bool()>& done, double seconds = 3.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!loop_->frame()) return done();
            if (done()) return true;
            loop_->wait_for_next_frame();
        }
        return done();
    }

    engine::TouchTargets targets() const { return performance_->live_targets(); }
    bool live(const std::string& words) const {
        for (const engine::TouchTarget& t : targets())
            if (t.words == words) return true;
        return false;
    }
    std::string focused() const {
        const engine::TouchTargets list = targets();
        const int i = performance_->focus().index_in(list);
        return i < 0 || !performance_->focus().shown() ? "" : list[std::size_t(i)].words;
    }
    // One key press through X, and the frames until `done`: its effect, waited for (on a busy
    // machine X may be slow to hand it on) so that no later key overtakes it.
    bool key(const std::string& name, const std::function<bool()>& done) {
        run("xdotool key --clearmodifiers " + name);
        return pump_until(done, 5);
    }
    // Waits for the target, brings the focus to it with `step` (Tab, or an arrow), presses it
    // with `press` (Return or space); true when the press changed the live targets.
    bool press_by_keys(const std::string& words, const std::string& step = "Tab",
                       const std::string& press = "Return", double wait = 15) {
        if (!pump_until([&] { return live(words); }, wait)) {
            ADD_FAILURE() << words << " never came";
            return false;
        }
        for (int i = 0; i < 10 && focused() != words; ++i) {
            const std::string before = focused();
            key(step, [&] { return focused() != before; });
        }
        if (focused() != words) {
            ADD_FAILURE() << "the focus never reached " << words;
            return false;
        }
        const engine::TouchTargets before = targets();
        return key(press, [&] { return targets() != before; });
    }
    template <class T>
    T* screen() {
        engine::Scene* scene = app_->director().running_scene();
        if (!scene || scene->child_count() == 0) return nullptr;
        return dynamic_cast<T*>(scene->children().front());
    }
    std::vector<const engine::Sprite*> sprites() {
        std::vector<const engine::Sprite*> out;
        if (engine::Scene* scene = app_->director().running_scene()) sprites_of(scene, out);
        return out;
    }
    // From the main screen to the trick's button, by the arrows this time.
    void open_trick(const std::string& name) {
        ASSERT_TRUE(press_by_keys("Play"));
        ASSERT_TRUE(press_by_keys(name, "Down", "space"));
    }

    reach_test::GameServices services_{2027};
    std::unique_ptr<parlour::GameApp> app_;
    std::unique_ptr<platform::GameWindow> window_;
    std::unique_ptr<platform::TextureCache> textures_;
    std::unique_ptr<platform::FramePresenter> presenter_;
    std::unique_ptr<platform::Performance> performance_;
    std::unique_ptr<platform::WindowLoop> loop_;
    std::string xid_;
};

TEST_F(KeyboardWindow, TheThreeRowTrickFindsTheCardByTabAndEnter) {
    open_trick("The Three-Row Trick");
    // The player's card: the fifth image (its place is all the test reads of it).
    const float rows[] = {750, 550, 350};
    for (int turn = 1; turn <= 3; ++turn) {
        int row = 0;
        ASSERT_TRUE(pump_until(
            [&] {
                auto* s = screen<parlour::Magic_1_Play_Area>();
                const engine::Sprite* card = s ? s->card_sprite_at(5) : nullptr;
                for (int r = 0; r < 3 && card && card->is_visible(); ++r)
                    if (std::fabs(card->position().y - rows[r]) < 1) row = r + 1;
                return row > 0 && live("ROW 1");
            },
            15))
            << "turn " << turn;
        ASSERT_TRUE(press_by_keys("ROW " + std::to_string(row), turn == 2 ? "Right" : "Tab"))
            << "turn " << turn;
    }
    ASSERT_TRUE(pump_until(
        [&] {
            auto* s = screen<parlour::Magic_1_Play_Area>();
            const engine::Sprite* card = s ? s->card_sprite_at(5) : nullptr;
            return card && card->scale_x() > 0.99f && card->position() == engine::Vec2{384, 512};
        },
        4))
        << "my card did not grow in the middle";
    int shown = 0;
    for (const engine::Sprite* s : sprites())
        if (!parlour::card_name(s->image_name()).empty() && in_view(s)) ++shown;
    EXPECT_EQ(shown, 1) << "cards in view after the reveal";
}

TEST_F(KeyboardWindow, TheSixCardIllusionTakesAwayTheCardThoughtOfBySpaceAndTab) {
    open_trick("The Six-Card Illusion");
    ASSERT_TRUE(press_by_keys("Play"));
    ASSERT_TRUE(press_by_keys("Continue", "Tab", "space"));
    // The six cards: the player thinks of the top left one.
    std::vector<const engine::Sprite*> six;
    ASSERT_TRUE(pump_until(
        [&] {
            six.clear();
            for (const engine::Sprite* s : sprites())
                if (s->image_name().starts_with("fast_seen_card") && in_view(s)) six.push_back(s);
            return six.size() == 6;
        },
        8));
    const engine::Sprite* mine = six[0];
    for (const engine::Sprite* s : six)
        if (s->position().y > mine->position().y + 1 ||
            (std::fabs(s->position().y - mine->position().y) <= 1 &&
             s->position().x < mine->position().x))
            mine = s;
    const std::string my_card = parlour::card_name(mine->image_name());
    ASSERT_TRUE(press_by_keys("Continue", "Tab", "Return", 20));
    std::set<std::string> five;
    ASSERT_TRUE(pump_until(
        [&] {
            five.clear();
            for (const engine::Sprite* s : sprites())
                if (s->image_name().starts_with("second_seen_card") && in_view(s))
                    five.insert(parlour::card_name(s->image_name()));
            return five.size() == 5 && live("Play again");
        },
        6));
    EXPECT_EQ(five.count(my_card), 0u) << my_card << " came back";
}

TEST_F(KeyboardWindow, TheGridTrickRevealsTheCardByDigitsAndShow) {
    open_trick("The Grid Trick");
    constexpr int kMine = 7;
    std::set<float> xs, ys;
    engine::Vec2 at{};
    ASSERT_TRUE(pump_until(
        [&] {
            auto* s = screen<parlour::Magic_Play_Area_3>();
            if (!s) return false;
            xs.clear();
            ys.clear();
            for (int n = 1; n <= 16; ++n) {
                const engine::Sprite* card = s->card_sprite_at(n);
                if (!in_view(card)) return false;
                xs.insert(card->position().x);
                ys.insert(card->position().y);
            }
            at = s->card_sprite_at(kMine)->position();
            return true;
        },
        8));
    ASSERT_EQ(xs.size(), 4u);
    ASSERT_EQ(ys.size(), 4u);
    const int column = static_cast<int>(std::distance(xs.begin(), xs.find(at.x))) + 1;
    const int row = static_cast<int>(std::distance(ys.find(at.y), ys.end()));
    // The row, then the column, by their digits, each once its discs are live.
    for (const int answer : {row, column}) {
        ASSERT_TRUE(pump_until([&] { return live("4"); }, 8)) << "no discs for " << answer;
        const engine::TouchTargets before = targets();
        ASSERT_TRUE(key(std::to_string(answer), [&] { return targets() != before; }));
    }
    ASSERT_TRUE(press_by_keys("Show", "Left"));
    ASSERT_TRUE(pump_until(
        [&] {
            auto* s = screen<parlour::Magic_Play_Area_3>();
            const engine::Sprite* card = s ? s->card_sprite_at(kMine) : nullptr;
            return card && card->scale_x() > 0.99f && card->position() == engine::Vec2{384, 512};
        },
        4))
        << "my card did not grow in the middle";
}

// The ring in the window's own picture: white and black round Play after Tab, gone after a
// click where no button is.
TEST_F(KeyboardWindow, TheRingShowsAfterAKeyAndGoesAtTheNextClick) {
    ASSERT_TRUE(pump_until([&] { return live("Play"); }, 5));
    ASSERT_TRUE(key("Tab", [&] { return focused() == "Play"; }));
    auto sample = [&](bool light) {
        const std::optional<engine::Rect> ring = performance_->focus_ring();
        const engine::Rect box = ring ? *ring : targets()[0].box;
        presenter_->draw();
        const platform::FocusRingBands b = platform::focus_ring_bands(window_->mapping(), box);
        const int x = b.box.x + b.box.w / 2;
        const int y = b.box.y - b.band / 2 - (light ? 1 : b.band + 1);
        SDL_Rect at{x, y, 1, 1};
        Uint32 v = 0;
        SDL_RenderReadPixels(window_->renderer(), &at, SDL_PIXELFORMAT_RGB888, &v, 4);
        return v & 0xFFFFFFu;
    };
    EXPECT_EQ(sample(true), 0xFFFFFFu);
    EXPECT_EQ(sample(false), 0x000000u);
    run("xdotool mousemove --window " + xid_ + " 384 4 click 1");
    ASSERT_TRUE(pump_until([&] { return !performance_->focus().shown(); }));
    EXPECT_FALSE(performance_->focus_ring());
    EXPECT_NE(sample(true), 0xFFFFFFu);
    EXPECT_NE(sample(false), 0x000000u);
}

}  // namespace
