// Magic_1_Logic: the shuffle, the three deal patterns and the 27-case reveal of the three-row
// trick. Every place, stacking order, delay and reveal case lives in the tables below.
#include "tricks/trick1/magic_1_logic.h"

namespace parlour {

namespace {

constexpr int kDeals = 3;
constexpr int kPerRow = 9;

// Row centres from the top of the screen (rows 1, 2, 3) and the nine columns, left to right.
constexpr float kRowY[Magic_1_Logic::kRows] = {750, 550, 350};
constexpr float kColumnX[kPerRow] = {228, 285, 342, 399, 456, 513, 570, 627, 684};

// The slot shown at each deal position, per deal and row (1, 2, 3) in laying order, q = 0
// first: rows 1 and 3 are laid from the right end, row 2 from the left end (a serpentine).
// clang-format off
constexpr int kDealSlot[kDeals][Magic_1_Logic::kRows][kPerRow] = {
    {{1, 2, 3, 4, 5, 6, 7, 8, 9},
     {10, 11, 12, 13, 14, 15, 16, 17, 18},
     {19, 20, 21, 22, 23, 24, 25, 26, 27}},
    {{1, 4, 7, 10, 13, 16, 19, 22, 25},
     {2, 5, 8, 11, 14, 17, 20, 23, 26},
     {3, 6, 9, 12, 15, 18, 21, 24, 27}},
    {{1, 10, 19, 2, 11, 20, 3, 12, 21},
     {4, 13, 22, 5, 14, 23, 6, 15, 24},
     {7, 16, 25, 8, 17, 26, 9, 18, 27}},
};
// clang-format on

// Stacking order of each deal position: in every row the card further right draws above.
// clang-format off
constexpr int kStackingOrder[kDeals][Magic_1_Logic::kRows][kPerRow] = {
    {{11, 10, 9, 8, 7, 6, 5, 4, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     {12, 11, 10, 9, 8, 7, 6, 5, 4}},
    {{11, 10, 9, 8, 7, 6, 5, 4, 3},
     {11, 12, 13, 14, 15, 16, 17, 18, 19},
     {11, 10, 9, 8, 7, 6, 5, 4, 3}},
    {{11, 10, 9, 8, 7, 6, 5, 4, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     {11, 10, 9, 8, 7, 6, 5, 4, 3}},
};
// clang-format on

// Appear delay of each deal position in seconds. The first deal pauses between rows.
// clang-format off
constexpr float kAppearDelay[kDeals][Magic_1_Logic::kRows][kPerRow] = {
    {{0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f},
     {2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f, 3.8f},
     {4.2f, 4.4f, 4.6f, 4.8f, 5.0f, 5.2f, 5.4f, 5.6f, 5.8f}},
    {{0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f},
     {1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f},
     {3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f, 5.2f}},
    {{0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f},
     {1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f},
     {3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f, 5.2f}},
};
// clang-format on

// One reveal case: the rows answered in turns 1, 2 and 3, the slot they name and the marker.
struct RevealCase {
    int a1, a2, a3;
    int slot;
    const char* marker;
};

constexpr RevealCase kRevealCases[Magic_1_Logic::kCards] = {
    {1, 1, 1, 1, "1111"},
    {2, 1, 1, 10, "22222"},
    {3, 1, 1, 19, "33333"},
    {1, 2, 1, 2, "4444"},
    {2, 2, 1, 11, "5555555"},
    {3, 2, 1, 20, "6666666"},
    {1, 3, 1, 3, "7777777"},
    {2, 3, 1, 12, "8888888"},
    {3, 3, 1, 21, "999999"},
    {1, 1, 2, 4, "tententen"},
    {2, 1, 2, 13, "ten1ten1ten1ten1"},
    {3, 1, 2, 22, "twelevetwelevetwelevetweleve"},
    {1, 2, 2, 5, "1313133113"},
    {2, 2, 2, 14, "1414411414"},
    {3, 2, 2, 23, "15515155"},
    {1, 3, 2, 6, "16161616"},
    {2, 3, 2, 15, "17171717"},
    {3, 3, 2, 24, "18181818"},
    {1, 1, 3, 7, "1919919"},
    {2, 1, 3, 16, "20202020"},
    {3, 1, 3, 25, "21212121"},
    {1, 2, 3, 8, "222222222"},
    {2, 2, 3, 17, "23232323"},
    {3, 2, 3, 26, "2424242424"},
    {1, 3, 3, 9, "25255252"},
    {2, 3, 3, 18, "26626226"},
    {3, 3, 3, 27, "27272727"},
};

// The tables hold what the trick rests on: each deal shows slot s in the row of one base-3
// digit of s - 1, and every case reveals 9 (a1 - 1) + 3 (a3 - 1) + (a2 - 1) + 1.
constexpr bool tables_agree() {
    for (int p = 1; p <= Magic_1_Logic::kCards; ++p) {
        int row = (p - 1) / kPerRow + 1;
        int q = (p - 1) % kPerRow;
        if (kDealSlot[0][row - 1][q] != p) return false;
        if (kDealSlot[1][row - 1][q] != 3 * q + (row - 1) + 1) return false;
        if (kDealSlot[2][row - 1][q] != 3 * (row - 1) + 9 * (q % 3) + (q / 3) + 1) return false;
    }
    for (const RevealCase& c : kRevealCases)
        if (c.slot != 9 * (c.a1 - 1) + 3 * (c.a3 - 1) + (c.a2 - 1) + 1) return false;
    return true;
}
static_assert(tables_agree());

void write(const Log& log, const std::string& line) {
    if (log) log(line);
}

}  // namespace

std::vector<Magic_1_Placement> Magic_1_Logic::shuffle_slots(const Random& random, const Log& log) {
    // Without a random source every draw counts as 0.
    const Random no_source = [] { return std::uint32_t{0}; };
    std::vector<int> order = exchange_shuffle(kCards, random ? random : no_source);
    for (int k = 0; k < kCards; ++k) {
        int card = order[static_cast<std::size_t>(k)] + 1;
        write(log, model_format(" %d ==> %d", k, card));
        slot_card[static_cast<std::size_t>(k + 1)] = card;
        if (k == 0) write(log, model_format("%d", k));
    }
    return deal_layout(0);
}

bool Magic_1_Logic::press_row(int t, int w) {
    if (t < 1 || t > kTurns || w < 1 || w > kRows) return false;
    turn_row_chosen[static_cast<std::size_t>(t)][static_cast<std::size_t>(w)] = 1;
    ++answer_count;
    return true;
}

Magic_1_Step Magic_1_Logic::deal_step(const Log& log) const {
    Magic_1_Step step;
    if (answer_count == 1 || answer_count == 2) {
        step.kind = Magic_1_Step::Kind::Deal;
        step.placements = deal_layout(answer_count);
    } else if (answer_count == 3) {
        step.kind = Magic_1_Step::Kind::Reveal;
        step.revealed_cards = reveal(log);
    }
    return step;
}

std::vector<Magic_1_Placement> Magic_1_Logic::deal_layout(int d) const {
    std::vector<Magic_1_Placement> out;
    if (d < 0 || d >= kDeals) return out;
    out.reserve(kCards);
    for (int p = 1; p <= kCards; ++p) {
        int row = (p - 1) / kPerRow + 1;
        int q = (p - 1) % kPerRow;
        int column = row == 2 ? q : kPerRow - 1 - q;
        Magic_1_Placement placement;
        placement.position = p;
        placement.slot = kDealSlot[d][row - 1][q];
        placement.card = slot_card[static_cast<std::size_t>(placement.slot)];
        placement.x = kColumnX[column];
        placement.y = kRowY[row - 1];
        placement.stacking_order = kStackingOrder[d][row - 1][q];
        placement.appear_delay = kAppearDelay[d][row - 1][q];
        out.push_back(placement);
    }
    return out;
}

std::vector<int> Magic_1_Logic::reveal(const Log& log) const {
    std::vector<int> cards;
    for (const RevealCase& c : kRevealCases) {
        if (turn_row_chosen[1][static_cast<std::size_t>(c.a1)] &&
            turn_row_chosen[2][static_cast<std::size_t>(c.a2)] &&
            turn_row_chosen[3][static_cast<std::size_t>(c.a3)]) {
            write(log, c.marker);
            cards.push_back(slot_card[static_cast<std::size_t>(c.slot)]);
        }
    }
    return cards;
}

}  // namespace parlour
