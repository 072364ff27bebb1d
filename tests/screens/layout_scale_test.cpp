// The layout rule on the front screens at a window that is not the design size: every position
// and every move target follows the horizontal and vertical layout scales, images take the two
// scales, and pulses scale to the mean. Each screen runs at 768 x 1024 and again at
// 1536 x 512 (horizontal 2, vertical 0.5, mean 1.25), and the two runs are compared child by
// child at the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/view.h"
#include "screens/level_screen.h"
#include "screens/lodingscreen.h"
#include "screens/main_screen.h"
#include "tests/screens/screen_probe.h"
#include "tests/support/game_harness.h"

namespace parlour {
namespace {

using testing::child_contents;
using testing::Harness;

constexpr float kHorizontal = 2.0f;
constexpr float kVertical = 0.5f;
constexpr float kMean = (kHorizontal + kVertical) / 2;

using SceneMaker = std::unique_ptr<engine::Scene> (*)();

struct Child {
    std::string shows;  // as child_contents gives it
    engine::Vec2 position;
    float scale_x, scale_y;
};

// The screen's children at each of the frames, run at the design size or at the scaled
// window. One harness at a time: screens reach the director through the one application.
std::vector<std::vector<Child>> run(SceneMaker make, bool scaled, std::vector<int> frames) {
    Harness h;
    if (scaled) {
        auto view = std::make_unique<engine::View>("scaled");
        view->set_design_resolution_size(768 * kHorizontal, 1024 * kVertical,
                                         engine::ResolutionPolicy::ShowAll);
        h.director().set_view(std::move(view));
    }
    h.run(make());
    std::vector<std::vector<Child>> out;
    for (int frame : frames) {
        h.tick(frame - static_cast<int>(h.director().frame_count()));
        engine::Node* screen = h.director().running_scene()->children().front();
        std::vector<std::string> shows = child_contents(screen);
        std::vector<Child> children;
        for (std::size_t i = 0; i < shows.size(); ++i) {
            const engine::Node* n = screen->children()[i];
            children.push_back({shows[i], n->position(), n->scale_x(), n->scale_y()});
        }
        out.push_back(std::move(children));
    }
    return out;
}

void expect_close(float actual, float expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-5f * std::max(1.0f, std::abs(expected))) << what;
}

// Every child of the scaled run sits at (2 x, 0.5 y) of the same child of the unit run.
void expect_positions_follow_the_layout(const std::vector<Child>& unit,
                                        const std::vector<Child>& scaled) {
    ASSERT_EQ(unit.size(), scaled.size());
    for (std::size_t i = 0; i < unit.size(); ++i) {
        SCOPED_TRACE(unit[i].shows);
        expect_close(scaled[i].position.x, kHorizontal * unit[i].position.x, "x");
        expect_close(scaled[i].position.y, kVertical * unit[i].position.y, "y");
    }
}

struct Screen_Case {
    const char* name;
    SceneMaker make;
    int settled_frame;  // the slide-ins are over and nothing is hopping
};

constexpr Screen_Case kScreens[] = {
    {"lodingscreen", lodingscreen::createScene, 600},
    {"Main_Screen", Main_Screen::createScene, 108},
    {"Level_Screen", Level_Screen::createScene, 150},
};

TEST(LayoutScale, PositionsAndMoveTargetsFollowTheTwoScales) {
    for (const Screen_Case& c : kScreens) {
        SCOPED_TRACE(c.name);
        const auto unit = run(c.make, false, {0, c.settled_frame});
        const auto scaled = run(c.make, true, {0, c.settled_frame});
        // As set up: positions, and the image scales x by the horizontal scale and y by the
        // vertical one (zero stays zero).
        expect_positions_follow_the_layout(unit[0], scaled[0]);
        for (std::size_t i = 0; i < unit[0].size(); ++i) {
            SCOPED_TRACE(unit[0][i].shows);
            expect_close(scaled[0][i].scale_x, kHorizontal * unit[0][i].scale_x, "scale x");
            expect_close(scaled[0][i].scale_y, kVertical * unit[0][i].scale_y, "scale y");
        }
        // Where the moves have taken them.
        expect_positions_follow_the_layout(unit[1], scaled[1]);
    }
}

TEST(LayoutScale, ScalesAtTheirMomentsUseTheLayoutOrTheMeanScale) {
    enum class Kind { Layout, Mean };
    struct Row {
        SceneMaker make;
        int frame;
        const char* shows;  // the start of what the child shows
        Kind kind;
    };
    const Row rows[] = {
        // The loading title opens to the layout scale; the balloons pulse and the counter
        // shows at the mean.
        {lodingscreen::createScene, 90, "londing_title.png", Kind::Layout},
        {lodingscreen::createScene, 30, "more_baloons.png", Kind::Mean},
        {lodingscreen::createScene, 158, "label:", Kind::Mean},
        // Main screen: the trailer's pulse, the title's breath, Play's pulse.
        {Main_Screen::createScene, 30, "Games_Trailer_02.png", Kind::Mean},
        {Main_Screen::createScene, 30, "MS_title.png", Kind::Mean},
        {Main_Screen::createScene, 90, "play_button.png", Kind::Mean},
        // Trick selection: the trailer's pulse.
        {Level_Screen::createScene, 30, "Games_Trailer_02.png", Kind::Mean},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        SCOPED_TRACE(row.frame);
        const std::vector<Child> unit = run(row.make, false, {row.frame})[0];
        const std::vector<Child> scaled = run(row.make, true, {row.frame})[0];
        auto at = std::find_if(unit.begin(), unit.end(),
                               [&row](const Child& c) { return c.shows.rfind(row.shows, 0) == 0; });
        ASSERT_NE(at, unit.end());
        const Child& u = *at;
        const Child& s = scaled[static_cast<std::size_t>(at - unit.begin())];
        // The unit run has reached a scale well above zero, so the comparison says something.
        ASSERT_GT(u.scale_x, 0.5f);
        const float sx = row.kind == Kind::Layout ? kHorizontal : kMean;
        const float sy = row.kind == Kind::Layout ? kVertical : kMean;
        expect_close(s.scale_x, sx * u.scale_x, "scale x");
        expect_close(s.scale_y, sy * u.scale_y, "scale y");
    }
}

}  // namespace
}  // namespace parlour
