// Magic_2_Play_Area: set-up of the card display, its instruction timeline, the first deal and
// the 14 s step that opens the second text overlay.
#include "tricks/trick2/magic_2_play_area.h"

#include "app/touch_end_log.h"
#include "engine/action.h"
#include "engine/format.h"
#include "tricks/trick2/magic_2_2_play_area.h"

namespace parlour {

namespace {

struct Instruction {
    const char* image;
    float x;
    float show_at;  // seconds after the set-up; each shows for kInstructionTime
};
constexpr float kInstructionY = 115.651016f;
constexpr float kInstructionTime = 3.0f;
// The windows run back to back: each show_at is the one before plus kInstructionTime, so an image
// hides as the next one shows (2 to 5, 5 to 8, 8 to 11, 11 to 14). The last ends at 11 + 3 = 14,
// which equals kDisplayTime, so a change to one time has to be carried through the others and
// through that constant. A fifth entry would also need a larger instructions array and a wider
// range in instruction_image().
constexpr std::array<Instruction, 4> kInstructions{{
    {"You-can-see-6-diffrent-cards.png", 407.960205f, 2.0f},
    {"select-and-think-on-one.png", 407.960205f, 5.0f},
    {"just-think-on-it.png", 407.960205f, 8.0f},
    {"its-time-to-find-the-card-on-your-mind.png", 390.0f, 11.0f},
}};

// Design position where both card sets are first placed, far outside the coordinates used for the
// instructions. The first-seen cards leave it when the deal gives them a place; the second-seen
// cards stay here, hidden, as no code in this class moves them.
constexpr engine::Vec2 kParkingPlace{20000, 2000};

}  // namespace

std::unique_ptr<Magic_2_Play_Area> Magic_2_Play_Area::create() {
    return create_screen<Magic_2_Play_Area>();
}

std::unique_ptr<engine::Scene> Magic_2_Play_Area::createScene() {
    return create_scene_of<Magic_2_Play_Area>("Magic_2_Play_Area");
}

// The null result for a number outside the range also serves init(), which looks up the card
// numbers of the deal through this method and skips those without a sprite.
engine::Sprite* Magic_2_Play_Area::first_seen_card(int n) const {
    if (n < 1 || n > Magic_2_Logic::kFirstSeenCards) return nullptr;
    return first_seen_cards[static_cast<std::size_t>(n)];
}

engine::Sprite* Magic_2_Play_Area::second_seen_card(int n) const {
    if (n < 1 || n > Magic_2_Logic::kSecondSeenCards) return nullptr;
    return second_seen_cards[static_cast<std::size_t>(n)];
}

engine::Sprite* Magic_2_Play_Area::instruction_image(int i) const {
    if (i < 1 || i > 4) return nullptr;
    return instructions[static_cast<std::size_t>(i)];
}

bool Magic_2_Play_Area::init() {
    if (!Screen::init()) return false;
    read_layout();
    background = place_background("play_screen_BG.png");

    // The table counts from 0 and the sprite array from 1, so entry i - 1 lands in element i and
    // element 0 stays null.
    for (std::size_t i = 1; i <= kInstructions.size(); ++i) {
        const Instruction& in = kInstructions[i - 1];
        engine::Sprite* image = place_image(in.image, in.x, kInstructionY);
        image->set_visible(false);
        image->run_action(engine::sequence(engine::delay_time(in.show_at), engine::show(),
                                           engine::delay_time(kInstructionTime), engine::hide()));
        instructions[i] = image;
    }

    schedule_once([this] { display_time_up(); }, kDisplayTime);

    for (int n = 1; n <= Magic_2_Logic::kFirstSeenCards; ++n) {
        engine::Sprite* card = place_image(engine::format("fast_seen_card_0%d.png", n),
                                           kParkingPlace.x, kParkingPlace.y);
        card->set_visible(false);
        first_seen_cards[static_cast<std::size_t>(n)] = card;
    }
    for (int n = 1; n <= Magic_2_Logic::kSecondSeenCards; ++n) {
        engine::Sprite* card = place_image(engine::format("second_seen_card_0%d.png", n),
                                           kParkingPlace.x, kParkingPlace.y);
        card->set_visible(false);
        second_seen_cards[static_cast<std::size_t>(n)] = card;
    }

    // Each card stays invisible until its own appear_delay has passed, so z-order and position can
    // be set at once without being seen. The placements are kept as a member so that deal() can
    // report them later.
    placements = Magic_2_Logic::first_deal(model_random(), model_log());
    for (const Card_Placement& placement : placements) {
        engine::Sprite* card = first_seen_card(placement.card_number);
        if (!card) continue;
        card->set_local_z_order(placement.stacking_order);
        card->set_position(design_point(placement.x, placement.y));
        card->run_action(
            engine::sequence(engine::delay_time(placement.appear_delay), engine::show()));
    }

    wire_touch(touch_end_format("Magic_2_Play_Area"));
    wire_keys();
    return true;
}

bool Magic_2_Play_Area::on_touch_began(const engine::Touch&) {
    return true;
}

void Magic_2_Play_Area::on_key_released(engine::KeyCode key) {
    Magic_2_Stack_Layer::on_key_released(key);
}

// The step does not open the overlay itself: send() asks the flow, and only an open_second_text
// effect in its answer leads through carry_out() to open_next_layer() below.
void Magic_2_Play_Area::display_time_up() {
    send(Magic_2_Event::display_time_up);
}

// This layer can open just the second text overlay; another open effect goes to the base version,
// which logs it and opens nothing.
void Magic_2_Play_Area::open_next_layer(Magic_2_Effect effect) {
    if (effect != Magic_2_Effect::open_second_text) {
        Magic_2_Stack_Layer::open_next_layer(effect);
        return;
    }
    stack(Magic_2_2_Play_Area::create(), kSecondTextZ);
}

}  // namespace parlour
