// Magic_2_Logic: the shuffles and the two deals of the six-card illusion, with their log lines.
#include "tricks/trick2/magic_2_logic.h"

#include <cstddef>

namespace parlour {

namespace {

// Turns random values into card placements for both deals. shuffle_numbers makes an order of card
// numbers, and deal pairs its k-th number with the k-th slot of a table, so the tables fix places
// and timing while the shuffle decides only which card lands where. Log lines pass through write,
// which makes a null log harmless.
void write(const Log& log, const std::string& line) {
    if (log) log(line);
}

// Deals the shuffled order onto the places in placement order, with the deal's log lines.
template <std::size_t N>
std::vector<Card_Placement> deal(const std::vector<int>& order,
                                 const std::array<Card_Slot, N>& slots, const Log& log) {
    std::vector<Card_Placement> out;
    out.reserve(N);
    for (std::size_t k = 0; k < N && k < order.size(); ++k) {
        const int n = order[k];
        write(log, model_format(" %d ==> %d", static_cast<int>(k), n));
        const Card_Slot& slot = slots[k];
        out.push_back({n, slot.x, slot.y, slot.stacking_order, slot.appear_delay});
        // The first card alone gets a second line: an order starting with 4 logs " 0 ==> 4" and
        // then "0".
        if (k == 0) write(log, model_format("%d", static_cast<int>(k)));
    }
    return out;
}

}  // namespace

std::vector<int> Magic_2_Logic::shuffle_numbers(int count, const Random& random) {
    const Random zero = [] { return 0u; };
    std::vector<int> order = exchange_shuffle(count, random ? random : zero);
    // Shifts the shuffled values to the 1-based card numbers that select the images.
    for (int& n : order) n += 1;
    return order;
}

std::vector<Card_Placement> Magic_2_Logic::first_deal(const Random& random, const Log& log) {
    return deal(shuffle_numbers(kFirstSeenCards, random), first_display_slots, log);
}

int Magic_2_Logic::choose_reveal_layout(const Random& random, const Log& log) {
    const std::uint32_t value = random ? random() : 0u;
    // A value of 7 leaves 2, giving layout 3 and the marker "333" at index 2.
    const int layout = static_cast<int>(value % static_cast<std::uint32_t>(kRevealLayouts)) + 1;
    write(log, reveal_markers[static_cast<std::size_t>(layout - 1)]);
    return layout;
}

std::vector<Card_Placement> Magic_2_Logic::reveal_deal(int layout, const Random& random,
                                                       const Log& log) {
    // Checked before the shuffle, so a refused layout draws no random values.
    if (layout < 1 || layout > kRevealLayouts) {
        write(log, model_format("reveal_deal: no layout %d", layout));
        return {};
    }
    return deal(shuffle_numbers(kSecondSeenCards, random),
                reveal_layouts[static_cast<std::size_t>(layout - 1)], log);
}

}  // namespace parlour
