// Sprites, labels and the radial progress indicator: sizes from the services, what each puts
// in the draw list, and the swept fan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/label.h"
#include "engine/radial_progress.h"
#include "engine/sprite.h"
#include "engine_rig.h"

namespace engine {
namespace {

using testing::Rig;

// Checks that sprites, labels and the radial indicator take their sizes from the services passed
// to create and turn into the right draw items. Sizes are fixed by small in-memory services, so
// the expected numbers can be worked out by hand. Some tests collect through the director, which
// refills the list, and others call collect_draw on a lone widget with an identity transform. The
// radial tests also read the swept outline directly, since the draw item has to carry the same
// points.
TEST(Sprite, SizedByTheImageServiceAndDrawnAtItsBox) {
    Rig rig;
    rig.rec.images.sizes["card.png"] = {60, 80};
    // Without this the table would answer for names it does not hold, and the missing image would
    // get a size.
    rig.rec.images.fallback.reset();
    Sprite* card = rig.scene->add(Sprite::create("card.png", &rig.rec.images));
    Sprite* missing = rig.scene->add(Sprite::create("missing.png", &rig.rec.images));
    card->set_position(100, 100);
    EXPECT_EQ(card->content_size(), (Size{60, 80}));
    EXPECT_EQ(missing->content_size(), (Size{0, 0}));
    EXPECT_EQ(Sprite::create("x.png", nullptr)->content_size(), (Size{0, 0}));

    std::vector<DrawItem> items;
    rig.director.collect_draw_list(items);
    ASSERT_EQ(items.size(), 1u) << "an image without a size draws nothing";
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Image);
    EXPECT_EQ(*items[0].name, "card.png");
    EXPECT_EQ(items[0].size, (Size{60, 80}));
    // The box is centred on the position: 100 - 30 = 70 and 100 - 40 = 60.
    EXPECT_EQ(items[0].transform.apply({0, 0}), (Vec2{70, 60}));  // bottom left of its box
    rig.director.collect_draw_list(items);
    EXPECT_EQ(items.size(), 1u) << "the list is refilled, not appended to";
}

TEST(Label, SizedByTheTextServiceAndDrawnWithItsStyle) {
    testing::FixedTextMeasure measure;
    auto label = Label::create("42", "Marker Felt", 40, &measure);
    // The expected sizes come to 24 per character and 48 high at font size 40, so four characters
    // give 96. Changing the string has to measure again.
    EXPECT_EQ(label->content_size(), (Size{48, 48}));
    label->set_string("1234");
    EXPECT_EQ(label->content_size(), (Size{96, 48}));
    label->set_color({10, 20, 30});

    std::vector<DrawItem> items;
    label->collect_draw(items, Affine{});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Text);
    EXPECT_EQ(*items[0].name, "1234");
    EXPECT_EQ(*items[0].font, "Marker Felt");
    EXPECT_EQ(items[0].font_size, 40);
    EXPECT_EQ(items[0].color, (Color3{10, 20, 30}));
    EXPECT_EQ(Label::create("x", "f", 10, nullptr)->content_size(), (Size{0, 0}));
}

// The image table is gone once this returns, so the tests rely on the size having been taken while
// the sprite was made.
std::unique_ptr<RadialProgress> radial(Size size) {
    testing::TableImages images;
    images.sizes["ring.png"] = size;
    return RadialProgress::create(Sprite::create("ring.png", &images));
}

TEST(RadialProgress, FanSweepsClockwiseFromTwelve) {
    struct Sweep {
        float percent;
        std::vector<Vec2> fan;
    };
    // A fan starts with the midpoint, then the twelve o'clock point, the corners passed, and the
    // point where the sweep ends. At 12.5 % the end falls exactly on a corner, which must appear
    // once, not twice. At 100 % the end is the twelve o'clock point again, which closes the
    // outline.
    const Vec2 m{50, 50};
    // A 100 x 100 image around its centre: the corners are passed at 12.5 %, 37.5 %, ...
    const Sweep sweeps[] = {
        {0, {}},
        {12.5f, {m, {50, 100}, {100, 100}}},
        {25, {m, {50, 100}, {100, 100}, {100, 50}}},
        {50, {m, {50, 100}, {100, 100}, {100, 0}, {50, 0}}},
        {75, {m, {50, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 50}}},
        {100, {m, {50, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}, {50, 100}}},
        {250, {m, {50, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}, {50, 100}}},  // clamped
    };
    auto p = radial({100, 100});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->image_name(), "ring.png");
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.percent);
        p->set_percentage(s.percent);
        std::vector<Vec2> fan = p->swept_fan();
        ASSERT_EQ(fan.size(), s.fan.size());
        for (std::size_t i = 0; i < fan.size(); ++i) {
            EXPECT_NEAR(fan[i].x, s.fan[i].x, 1e-3f) << i;
            EXPECT_NEAR(fan[i].y, s.fan[i].y, 1e-3f) << i;
        }
    }
    EXPECT_EQ(p->percentage(), 100);
    p->set_percentage(-5);
    EXPECT_EQ(p->percentage(), 0);
}

TEST(RadialProgress, WideImageAndOffCentreMidpoint) {
    auto p = radial({200, 100});
    // Corners are met by true angle: from (100, 50) the top right one lies about 63 degrees round,
    // near 17.6 %, so it is already in the fan and makes the fourth point the end.
    p->set_percentage(25);  // a quarter turn ends on the right edge level with the midpoint
    std::vector<Vec2> fan = p->swept_fan();
    ASSERT_EQ(fan.size(), 4u);
    EXPECT_NEAR(fan[3].x, 200, 1e-3f);
    EXPECT_NEAR(fan[3].y, 50, 1e-3f);

    // The midpoint is a fraction of the image size, here (100, 0). Half a turn points straight
    // down from the bottom edge, leaving no distance to travel, so the fan ends on the midpoint
    // itself.
    p->set_midpoint({0.5f, 0});  // on the bottom edge: half a turn sweeps the whole image
    p->set_percentage(50);
    fan = p->swept_fan();
    ASSERT_FALSE(fan.empty());
    EXPECT_NEAR(fan.front().y, 0, 1e-3f);
    EXPECT_NEAR(fan.back().x, 100, 1e-3f);
    EXPECT_NEAR(fan.back().y, 0, 1e-3f);
}

TEST(RadialProgress, DrawsTheFanOrTheWholeImage) {
    auto p = radial({100, 100});
    std::vector<DrawItem> items;
    p->collect_draw(items, Affine{});
    EXPECT_TRUE(items.empty()) << "nothing to draw at 0 %";
    p->set_percentage(50);
    p->collect_draw(items, Affine{});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::RadialImage);
    EXPECT_EQ(*items[0].name, "ring.png");
    EXPECT_EQ(items[0].fan, p->swept_fan());
    // The percentage is still 50, but this type ignores the sweep and yields an ordinary image
    // item.
    p->set_type(RadialProgress::Type::Bar);
    items.clear();
    p->collect_draw(items, Affine{});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Image);
    EXPECT_EQ(RadialProgress::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
