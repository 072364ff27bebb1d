// Magic_Play_Area_3: set-up of the 33 sprites and the two set-up timers, the deal presentation,
// the five steps of every touch (menu, rows, columns, Show, Shuffle) and the reveal.
#include "tricks/trick3/magic_play_area_3.h"

#include <string>

#include "app/touch_end_log.h"
#include "engine/action.h"
#include "engine/format.h"

namespace parlour {

namespace {

// Design height at which the menu, Show and Shuffle buttons wait before they rise to their places;
// y grows upwards here, as the top grid row has the largest value.
constexpr float kParkedY = -200;
constexpr engine::Vec2 kMenuPlace{664.538757f, 68.728104f};
constexpr engine::Vec2 kTextPanelPlace{206.291473f, 108.662483f};
constexpr engine::Vec2 kShowPlace{457.878265f, 64.734634f};
constexpr engine::Vec2 kShufflePlace{455.8815f, 65.733009f};
constexpr engine::Vec2 kThinkPromptPlace{200.3013f, 96.682175f};
// Shared by the row, column and show prompts, which replace one another: each is hidden in the
// step that shows the next.
constexpr engine::Vec2 kPromptPlace{200.3013f, 106.665771f};
constexpr float kRowNumberStartX = -200;
// Row numbers 1..4: where each slides in to, beside its row.
constexpr engine::Vec2 kRowNumberPlace[5] = {{0, 0},
                                             {31.578438f, 853.439209f},
                                             {30.580082f, 680.7229f},
                                             {39.565323f, 512},
                                             {39.565323f, 331.296814f}};
// Column numbers 1..4, below the grid.
constexpr engine::Vec2 kColumnNumberPlace[5] = {{0, 0},
                                                {134.409561f, 196.518173f},
                                                {307.125854f, 195.519821f},
                                                {474.850372f, 195.519821f},
                                                {656.551941f, 198.514908f}};
constexpr engine::Vec2 kCardParking{20000, 2000};
// Hidden cards after Show, in window units.
constexpr engine::Vec2 kCardGone{2000, 2000};
constexpr engine::Vec2 kRevealPlace{384, 512};

// The deal presentation of one grid position: its cell, the card's z-order there (7 + column,
// so the card further right draws on top) and the delay before it shows.
struct Deal_Cell {
    float x;
    float y;
    int z_order;
    float delay;
};
// Indexed by grid position, so the order must match kPositionTable, with each row running from
// right to left. Position 6, for example, is row 2, column 3: x 476.8, y 662.8 and z-order 7 + 3 =
// 10. The delays count from the deal step, so the last card shows 0.1 + 3.0 = 3.1 s after the
// set-up, well before the row stage opens at 6 s.
constexpr Deal_Cell kDealCell[Magic_3_Logic::kCards + 1] = {
    {0, 0, 0, 0},
    {656.551941f, 833.472046f, 11, 0.1f},
    {476.847076f, 833.472046f, 10, 0.2f},
    {304.130768f, 833.472046f, 9, 0.4f},
    {133.411179f, 833.472046f, 8, 0.6f},
    {656.551941f, 662.75238f, 11, 0.8f},
    {476.847076f, 662.75238f, 10, 1.0f},
    {304.130768f, 662.75238f, 9, 1.2f},
    {133.411179f, 662.75238f, 8, 1.4f},
    {656.551941f, 490.036072f, 11, 1.6f},
    {476.847076f, 490.036072f, 10, 1.8f},
    {304.130768f, 490.036072f, 9, 2.0f},
    {133.411179f, 490.036072f, 8, 2.2f},
    {656.551941f, 323.309937f, 11, 2.4f},
    {476.847076f, 323.309937f, 10, 2.6f},
    {304.130768f, 323.309937f, 9, 2.8f},
    {133.411179f, 323.309937f, 8, 3.0f},
};

constexpr float kDealStepDelay = 0.1f;
// Row touches count from the moment the row numbers have finished sliding in (5 + 1 = 6 s), which
// is also when the row prompt appears. These constants need to change together.
constexpr float kRowStageDelay = 6.0f;
constexpr float kMenuRiseDelay = 0.5f;
constexpr float kMenuRiseTime = 0.5f;
constexpr float kThinkPromptDelay = 3.0f;
constexpr float kThinkPromptTime = 3.0f;
constexpr float kRowPromptDelay = 6.0f;
constexpr float kRowNumberDelay = 5.0f;
constexpr float kRowNumberTime = 1.0f;
constexpr float kNumberSwapTime = 0.2f;
// As long as kNumberSwapTime, so the column numbers have reached full size when their stage opens.
// It also sets the gap between a column answer and the opening of the show stage.
constexpr float kStageOpenDelay = 0.2f;
constexpr float kShowRiseDelay = 0.2f;
constexpr float kShowRiseTime = 0.5f;
constexpr float kShuffleRiseDelay = 0.5f;
constexpr float kShuffleRiseTime = 0.5f;
// After an accepted Show the card waits 0.5 s, moves for 0.1 s and grows for 0.3 s, so it is
// complete at 0.9 s, just before Shuffle reaches its place at 0.5 + 0.5 = 1.0 s.
constexpr float kRevealDelay = 0.5f;
constexpr float kRevealMoveTime = 0.1f;
constexpr float kRevealGrowTime = 0.3f;

}  // namespace

std::unique_ptr<Magic_Play_Area_3> Magic_Play_Area_3::create() {
    return create_screen<Magic_Play_Area_3>();
}

std::unique_ptr<engine::Scene> Magic_Play_Area_3::createScene() {
    return create_scene_of<Magic_Play_Area_3>("Magic_Play_Area_3");
}

engine::Sprite* Magic_Play_Area_3::row_number_at(int r) const {
    if (r < 1 || r > Magic_3_Logic::kRows) return nullptr;
    return row_number[static_cast<std::size_t>(r)];
}

engine::Sprite* Magic_Play_Area_3::column_number_at(int c) const {
    if (c < 1 || c > Magic_3_Logic::kColumns) return nullptr;
    return column_number[static_cast<std::size_t>(c)];
}

// Takes a card number, not a grid position. The null for 0 is what reveal() relies on when no
// answer pair matched.
engine::Sprite* Magic_Play_Area_3::card_sprite_at(int n) const {
    if (n < 1 || n > Magic_3_Logic::kCards) return nullptr;
    return card_sprite[static_cast<std::size_t>(n)];
}

bool Magic_Play_Area_3::init() {
    if (!Layer::init()) return false;
    read_layout();

    background_ = place_background("play_screen_BG.png");
    menu_button_ = place_image("menu_button.png", kMenuPlace.x, kParkedY);
    menu_button_->run_action(
        engine::sequence(engine::delay_time(kMenuRiseDelay),
                         engine::move_to(kMenuRiseTime, design_point(kMenuPlace.x, kMenuPlace.y))));
    text_panel_ = place_image("taxt_panel.png", kTextPanelPlace.x, kTextPanelPlace.y);
    show_button_ = place_image("magic_03_show_button.png", kShowPlace.x, kParkedY);
    shuffle_button_ = place_image("magic_03_shuffle_button.png", kShufflePlace.x, kParkedY);

    think_prompt_ = place_image("Think-of-any-card-.png", kThinkPromptPlace.x, kThinkPromptPlace.y);
    think_prompt_->set_visible(false);
    // Visible from 3 s to 3 + 3 = 6 s, the moment at which the row prompt takes over.
    think_prompt_->run_action(engine::sequence(engine::delay_time(kThinkPromptDelay),
                                               engine::show(), engine::delay_time(kThinkPromptTime),
                                               engine::hide()));
    row_prompt_ =
        place_image("Press-Number-which---your-card-in-rowpng.png", kPromptPlace.x, kPromptPlace.y);
    row_prompt_->set_visible(false);
    // There is no hide at the end of this sequence: the prompt stays until answer_row() switches
    // it off.
    row_prompt_->run_action(engine::sequence(engine::delay_time(kRowPromptDelay), engine::show()));
    column_prompt_ = place_image("Press-Number-which---your-card-in-column-.png", kPromptPlace.x,
                                 kPromptPlace.y);
    column_prompt_->set_visible(false);
    show_prompt_ = place_image("Press-Show-.png", kPromptPlace.x, kPromptPlace.y);
    show_prompt_->set_visible(false);

    for (int r = 1; r <= Magic_3_Logic::kRows; ++r) {
        const engine::Vec2 at = kRowNumberPlace[r];
        engine::Sprite* number =
            place_image(engine::format("magic_03_number_0%d.png", r), kRowNumberStartX, at.y);
        number->run_action(
            engine::sequence(engine::delay_time(kRowNumberDelay),
                             engine::move_to(kRowNumberTime, design_point(at.x, at.y))));
        row_number[static_cast<std::size_t>(r)] = number;
    }
    for (int c = 1; c <= Magic_3_Logic::kColumns; ++c) {
        const engine::Vec2 at = kColumnNumberPlace[c];
        engine::Sprite* number =
            place_image(engine::format("magic_03_number_0%d.png", c), at.x, at.y);
        // The column numbers already stand in their places but at zero size, so they cannot be
        // seen until answer_row() scales them up.
        number->set_scale_x(0);
        number->set_scale_y(0);
        column_number[static_cast<std::size_t>(c)] = number;
    }
    // The sprites are stored by card number. Where each one goes is not known until deal_step()
    // runs, so they are parked and hidden here.
    for (int n = 1; n <= Magic_3_Logic::kCards; ++n) {
        engine::Sprite* card =
            place_image(engine::format("magic_03_card_0%d.png", n), kCardParking.x, kCardParking.y);
        card->set_visible(false);
        card_sprite[static_cast<std::size_t>(n)] = card;
    }

    wire_touch(touch_end_format("Magic_Play_Area_3"));
    schedule_once([this] { deal_step(); }, kDealStepDelay);
    // The stage is opened by a timer and not by the animation, so the row numbers can be seen
    // sliding in before a touch on them counts.
    schedule_once([this] { magic_3_logic.open_row_stage(); }, kRowStageDelay);
    wire_keys();
    return true;
}

// The model does the dealing and this step only presents it. A second call would get an empty list
// from the model and leave the cards alone.
void Magic_Play_Area_3::deal_step() {
    for (const Magic_3_Placement& placement : magic_3_logic.deal(model_random(), model_log())) {
        engine::Sprite* card = card_sprite_at(placement.card);
        // The position is checked before it indexes kDealCell, and a card number without a sprite
        // is skipped.
        if (!card || placement.position < 1 || placement.position > Magic_3_Logic::kCards) continue;
        const Deal_Cell& cell = kDealCell[placement.position];
        // Order and place are set while the card is still invisible; only the show at the end of
        // the delay makes it appear in its cell.
        card->set_local_z_order(cell.z_order);
        card->set_position(design_point(cell.x, cell.y));
        card->run_action(engine::sequence(engine::delay_time(cell.delay), engine::show()));
    }
}

// Each touch runs through all five steps, and the model's stages decide which of them take it. A
// touch that answers the rows cannot answer the columns as well, because the column stage opens
// only after a later timer; the same holds between the columns and Show.
bool Magic_Play_Area_3::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 point = scene_point(touch);

    // 1. The menu button is live in every stage, wherever it is.
    if (hit(menu_button_, point)) {
        play_button_sound();
        go_to(Route::Selection);
    }

    // 2. Row numbers.
    Magic_3_Logic::Hits rows{};
    // The boxes are tested in every stage; touch_rows() returns an empty list when the stage is
    // not open or nothing was hit, and then no answer is presented.
    for (int r = 1; r <= Magic_3_Logic::kRows; ++r)
        rows[static_cast<std::size_t>(r)] = hit(row_number_at(r), point);
    for ([[maybe_unused]] int r : magic_3_logic.touch_rows(rows)) answer_row();

    // 3. Column numbers.
    Magic_3_Logic::Hits columns{};
    for (int c = 1; c <= Magic_3_Logic::kColumns; ++c)
        columns[static_cast<std::size_t>(c)] = hit(column_number_at(c), point);
    for ([[maybe_unused]] int c : magic_3_logic.touch_columns(columns)) answer_column();

    // 4. Show: the model takes it only while its stage is open.
    if (hit(show_button_, point)) {
        // An early or repeated press comes back with accepted false and changes nothing on the
        // screen.
        Magic_3_Reveal result = magic_3_logic.press_show();
        if (result.accepted) reveal(result);
    }

    // 5. Shuffle, only after the reveal: a fresh screen with a new deal.
    if (hit(shuffle_button_, point) && magic_3_logic.press_shuffle()) {
        play_button_sound();
        go_to(Route::Trick3);
    }
    return true;
}

// Follows the same stage tests as on_touch_began(), so a button is listed only while the model
// would take its press. Between two stages, and before the rows open, the menu button is the only
// entry. Row and column numbers are listed with their number, which tells the four apart.
void Magic_Play_Area_3::name_buttons(Buttons& out) const {
    if (magic_3_logic.row_stage == Magic_3_Logic::kOpen)
        for (int r = 1; r <= Magic_3_Logic::kRows; ++r) out.push_back({row_number_at(r), r});
    if (magic_3_logic.column_stage == Magic_3_Logic::kOpen)
        for (int c = 1; c <= Magic_3_Logic::kColumns; ++c) out.push_back({column_number_at(c), c});
    if (magic_3_logic.show_stage == Magic_3_Logic::kOpen) out.push_back({show_button_});
    if (magic_3_logic.press_shuffle()) out.push_back({shuffle_button_});
    out.push_back({menu_button_});
}

void Magic_Play_Area_3::answer_row() {
    play_button_sound();
    // The column numbers were set to zero scale in init(), so their full size has to be given
    // again; it is the mean scale of the layout rather than a fixed 1. The same value is used for
    // the card in reveal().
    const float mean = mean_layout_scale();
    // Shrinking only takes the row numbers out of sight. What stops further row answers is the
    // model, whose row stage was closed before this method was called.
    for (int r = 1; r <= Magic_3_Logic::kRows; ++r)
        row_number_at(r)->run_action(engine::scale_to(kNumberSwapTime, 0));
    for (int c = 1; c <= Magic_3_Logic::kColumns; ++c)
        column_number_at(c)->run_action(engine::scale_to(kNumberSwapTime, mean));
    row_prompt_->set_visible(false);
    column_prompt_->set_visible(true);
    // Opened with a delay, so the touch that answered the row cannot count as a column answer too.
    schedule_once([this] { magic_3_logic.open_column_stage(); }, kStageOpenDelay);
}

void Magic_Play_Area_3::answer_column() {
    show_button_->run_action(
        engine::sequence(engine::delay_time(kShowRiseDelay),
                         engine::move_to(kShowRiseTime, design_point(kShowPlace.x, kShowPlace.y))));
    play_button_sound();
    for (int c = 1; c <= Magic_3_Logic::kColumns; ++c)
        column_number_at(c)->run_action(engine::scale_to(kNumberSwapTime, 0));
    column_prompt_->set_visible(false);
    show_prompt_->set_visible(true);
    schedule_once([this] { magic_3_logic.open_show_stage(); }, kStageOpenDelay);
}

// Called only with an accepted result. Order matters in the second half: all dealt cards are
// hidden first, the chosen one among them, and only then is that card brought back.
void Magic_Play_Area_3::reveal(const Magic_3_Reveal& result) {
    play_button_sound();
    // Show can be pressed while it is still rising: its rise stops, so it stays away.
    show_button_->stop_all_actions();
    show_button_->set_position(design_point(kShowPlace.x, kParkedY));
    shuffle_button_->run_action(engine::sequence(
        engine::delay_time(kShuffleRiseDelay),
        engine::move_to(kShuffleRiseTime, design_point(kShufflePlace.x, kShufflePlace.y))));
    show_prompt_->set_visible(false);
    for (int n : result.hidden_cards) {
        engine::Sprite* card = card_sprite_at(n);
        if (!card) continue;
        // Removes a show that may still be pending from the deal, which would otherwise make the
        // card visible again after it is hidden here.
        card->stop_all_actions();
        card->set_position(kCardGone);
        card->set_visible(false);
    }
    engine::Sprite* card = card_sprite_at(result.card);
    // With no matching pair result.card is 0 and there is no sprite: the grid stays empty, while
    // the Shuffle button set in motion above still rises.
    if (!card) return;
    // At zero scale the card can be made visible at once and travel from kCardGone to the reveal
    // place unseen; it grows only after the move has ended.
    card->set_scale_x(0);
    card->set_scale_y(0);
    card->set_visible(true);
    card->run_action(engine::sequence(
        engine::delay_time(kRevealDelay),
        engine::move_to(kRevealMoveTime, design_point(kRevealPlace.x, kRevealPlace.y)),
        engine::scale_to(kRevealGrowTime, mean_layout_scale())));
}

// Leaves for the main screen whichever key was released, whatever stage the trick is in and
// without the button sound.
void Magic_Play_Area_3::on_key_released(engine::KeyCode) {
    go_to(Route::Main);
}

}  // namespace parlour
