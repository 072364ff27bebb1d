// The still time the director promises holds over whole performances of the game: at every
// frame of the front screens and of each trick, played with the touches of their benchmark
// runs, nothing drawn inside the design rectangle changes during the frames the director said
// would be still (until the next touch). And it does find the still stretches a host can
// sleep through: the trick selection with its trailer pulsing far outside, and trick 1 waiting
// for a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "screens/lodingscreen.h"
#include "tests/support/game_harness.h"

namespace parlour::testing {
namespace {

const engine::Rect kSeen{0, 0, 768, 1024};

struct Tap {
    double at;
    engine::Vec2 point;
};

struct Performance {
    const char* name;
    std::uint64_t seed;
    std::vector<Tap> taps;
    double end;
    // A moment whose next second the director must promise still, all of it.
    double still_at;
};

// The items that reach the design rectangle, as plain values.
std::vector<std::string> seen_items(engine::Director& d) {
    std::vector<engine::DrawItem> items;
    d.collect_draw_list(items);
    std::vector<std::string> out;
    for (const engine::DrawItem& i : items) {
        if (!i.transform.apply_to_rect(i.size).intersects(kSeen)) continue;
        const engine::Affine& m = i.transform;
        std::string s = std::to_string(static_cast<int>(i.kind)) + " " + (i.name ? *i.name : "") +
                        " " + (i.font ? *i.font : "");
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty, i.size.width, i.size.height, i.font_size})
            s += " " + std::to_string(v);
        s += " " + std::to_string(i.color.r) + "," + std::to_string(i.color.g) + "," +
             std::to_string(i.color.b);
        for (const engine::Vec2& q : i.fan)
            s += " " + std::to_string(q.x) + ":" + std::to_string(q.y);
        out.push_back(std::move(s));
    }
    return out;
}

TEST(StillPicture, WhatTheDirectorPromisesStillStaysStillThroughEveryScreen) {
    const Performance performances[] = {
        {"front screens", 1, {{10.1, {122, 120}}, {12.2, {700, 565}}}, 20, 17},
        {"trick 1",
         11,
         {{9.0, {122, 120}}, {11.1, {649.56f, 564.91f}}, {13.7, {369.02f, 600}}},
         30,
         27},
        {"trick 2",
         7,
         {{9.0, {122, 120}},
          {11.1, {649.56f, 564.91f}},
          {13.7, {369.02f, 400}},
          {14.5, {384, 512}},
          {15.5, {389.99f, 148.6f}},
          {29.6, {389.99f, 148.6f}}},
         40,
         -1},
        {"trick 3",
         42,
         {{9, {122, 120}},
          {11, {649.56f, 564.91f}},
          {13.5, {369.02f, 200}},
          {20.2, {30.58f, 680.72f}},
          {20.6, {474.85f, 195.52f}},
          {21.5, {457.88f, 64.73f}}},
         30,
         -1},
    };
    for (const Performance& p : performances) {
        Harness h(p.seed);
        h.run(lodingscreen::createScene());
        std::size_t next_tap = 0;
        std::vector<std::string> promised;
        int promised_until = -1, still_frames = 0, broken = 0;
        int frames = static_cast<int>(p.end * 60);
        for (int f = 0; f < frames; ++f) {
            double t = f / 60.0;
            if (next_tap < p.taps.size() && t >= p.taps[next_tap].at) {
                h.tap(p.taps[next_tap++].point);
                promised_until = -1;  // a touch may change anything
            }
            h.tick();
            std::vector<std::string> now = seen_items(h.director());
            if (f <= promised_until && now != promised && broken++ == 0) {
                ADD_FAILURE() << p.name << ": frame " << f << " changed the picture, promised "
                              << "still until frame " << promised_until;
            }
            int still = h.director().still_steps(kSeen, 1.0 / 60.0, 600);
            if (f + still > promised_until) {
                if (f > promised_until) promised = now;
                promised_until = f + still;
            }
            still_frames += still > 0;
            if (p.still_at >= 0 && f == static_cast<int>(p.still_at * 60)) {
                EXPECT_GE(still, 60)
                    << p.name << ": the second from " << p.still_at << " s is not found still";
            }
        }
        std::printf("%s: %d of %d frames followed by still ones\n", p.name, still_frames, frames);
    }
}

}  // namespace
}  // namespace parlour::testing
