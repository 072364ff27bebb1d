// Reading a screen's instruction and cards off the sprites it shows.
#include "app/reach_telling.h"

#include <algorithm>
#include <cmath>

#include "app/image_words.h"
#include "app/screen.h"
#include "engine/application.h"

namespace parlour {

namespace {

// The box of `node` in the scene's coordinates: its box in its parent, carried through the
// parents' transforms.
engine::Rect scene_box(const engine::Node& node) {
    engine::Rect box = node.bounding_box();
    if (!node.parent()) return box;
    // Moves a rectangle of the box's size from the origin to the box's corner in the parent; the
    // parent's transform then carries it into the scene.
    engine::Affine to_box{1, 0, 0, 1, box.x, box.y};
    return (node.parent()->node_to_world_transform() * to_box)
        .apply_to_rect({box.width, box.height});
}

// Cards of one row stand at one height (a rising or falling card is still in its row).
constexpr float kRowTolerance = 1.0f;

}  // namespace

bool shown_to_player(const engine::Node* node) {
    if (!node) return false;
    // Starts at the node itself and climbs to the root, so one hidden or zero-scaled ancestor
    // hides everything below it.
    for (const engine::Node* n = node; n; n = n->parent())
        if (!n->is_visible() || n->scale_x() == 0 || n->scale_y() == 0) return false;
    engine::Size design = engine::Application::instance()->director().win_size();
    return scene_box(*node).intersects({0, 0, design.width, design.height});
}

std::string instruction_showing(std::span<engine::Sprite* const> texts) {
    std::string words;
    // No early exit: when several texts are shown, the last in the span wins.
    for (const engine::Sprite* t : texts)
        if (shown_to_player(t)) words = spoken_words(t->image_name());
    return words;
}

std::vector<std::vector<const engine::Sprite*>> card_rows(std::span<engine::Sprite* const> cards) {
    std::vector<const engine::Sprite*> shown;
    for (const engine::Sprite* c : cards)
        if (shown_to_player(c)) shown.push_back(c);
    // Greater y is higher on the screen, so the top row comes first. The grouping below compares a
    // card with the newest row alone and relies on this order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const engine::Sprite* a, const engine::Sprite* b) {
                         return a->position().y > b->position().y;
                     });
    std::vector<std::vector<const engine::Sprite*>> rows;
    for (const engine::Sprite* c : shown) {
        // Heights are measured from the row's first card, not the previous one: 500, 499.2 and
        // 498.4 give two rows, since 498.4 is 1.6 below 500.
        if (rows.empty() ||
            std::fabs(rows.back().front()->position().y - c->position().y) > kRowTolerance)
            rows.emplace_back();
        rows.back().push_back(c);
    }
    // Sorting by x has to wait until the rows are complete, as it gives up the height order they
    // were built from.
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [](const engine::Sprite* a, const engine::Sprite* b) {
                             return a->position().x < b->position().x;
                         });
    return rows;
}

ReachCards named_cards(std::string label, std::span<const engine::Sprite* const> cards,
                       bool reveal) {
    ReachCards out{std::move(label), {}, reveal};
    // An image that is no card adds an empty name, so names stay in step with cards.
    for (const engine::Sprite* c : cards) out.names.push_back(card_name(c->image_name()));
    return out;
}

ReachCards cards_in_reading_order(std::string label, std::span<engine::Sprite* const> cards,
                                  bool reveal) {
    std::vector<const engine::Sprite*> order;
    for (const auto& row : card_rows(cards)) order.insert(order.end(), row.begin(), row.end());
    return named_cards(std::move(label), order, reveal);
}

std::vector<ReachCards> named_rows(std::span<engine::Sprite* const> cards) {
    std::vector<ReachCards> out;
    // out.size() still counts the earlier rows when the label is built, so the top row becomes
    // "Row 1".
    for (const auto& row : card_rows(cards))
        out.push_back(named_cards("Row " + std::to_string(out.size() + 1), row));
    return out;
}

std::vector<ReachCards> revealed_cards(std::span<engine::Sprite* const> cards) {
    std::vector<const engine::Sprite*> shown;
    for (const engine::Sprite* c : cards)
        if (shown_to_player(c)) shown.push_back(c);
    // Without a shown card there is no entry at all, rather than a "Your card" with no names.
    if (shown.empty()) return {};
    return {named_cards("Your card", shown, true)};
}

namespace {
// Visits a node before its children, and each Screen found replaces the one before: a nested or
// later sibling screen wins.
void last_screen(const engine::Node& node, const Screen*& top) {
    if (const auto* s = dynamic_cast<const Screen*>(&node)) top = s;
    for (const engine::Node* child : node.children()) last_screen(*child, top);
}
}  // namespace

ReachTelling telling_of(const engine::Node& scene) {
    const Screen* top = nullptr;
    last_screen(scene, top);
    return top ? top->reach_telling() : ReachTelling{};
}

}  // namespace parlour
