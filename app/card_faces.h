// Which playing card each card image shows: the identity table the card painter draws from,
// the game names its cards by ("seven of spades") and the tests read (the six-card illusion
// needs its two families to share no card).
#pragma once

#include <span>
#include <string_view>

namespace parlour {

enum class Suit { Spades, Hearts, Diamonds, Clubs };

// 1 = ace ... 10, 11 = jack, 12 = queen, 13 = king.
struct CardFace {
    std::string_view image;
    int rank;
    Suit suit;
};

inline constexpr bool is_red(Suit s) {
    return s == Suit::Hearts || s == Suit::Diamonds;
}
inline constexpr bool same_card(const CardFace& a, const CardFace& b) {
    return a.rank == b.rank && a.suit == b.suit;
}

// The three-row trick: 27 different cards, ranks and suits mixed so that neighbours differ.
inline constexpr CardFace kRowTrickCards[] = {
    {"01.png", 1, Suit::Spades},   {"02.png", 3, Suit::Hearts},
    {"03.png", 5, Suit::Clubs},    {"04.png", 7, Suit::Diamonds},
    {"05.png", 9, Suit::Spades},   {"06.png", 11, Suit::Hearts},
    {"07.png", 13, Suit::Clubs},   {"08.png", 2, Suit::Diamonds},
    {"09.png", 4, Suit::Spades},   {"010.png", 6, Suit::Hearts},
    {"011.png", 8, Suit::Clubs},   {"012.png", 10, Suit::Diamonds},
    {"013.png", 12, Suit::Spades}, {"014.png", 1, Suit::Hearts},
    {"015.png", 3, Suit::Clubs},   {"016.png", 5, Suit::Diamonds},
    {"017.png", 7, Suit::Spades},  {"018.png", 9, Suit::Hearts},
    {"019.png", 11, Suit::Clubs},  {"020.png", 13, Suit::Diamonds},
    {"021.png", 2, Suit::Spades},  {"022.png", 4, Suit::Hearts},
    {"023.png", 6, Suit::Clubs},   {"024.png", 8, Suit::Diamonds},
    {"025.png", 10, Suit::Spades}, {"026.png", 12, Suit::Hearts},
    {"027.png", 1, Suit::Clubs},
};

// The grid trick: 16 different cards.
inline constexpr CardFace kGridTrickCards[] = {
    {"magic_03_card_01.png", 1, Suit::Hearts},     {"magic_03_card_02.png", 13, Suit::Spades},
    {"magic_03_card_03.png", 7, Suit::Diamonds},   {"magic_03_card_04.png", 4, Suit::Clubs},
    {"magic_03_card_05.png", 10, Suit::Hearts},    {"magic_03_card_06.png", 2, Suit::Spades},
    {"magic_03_card_07.png", 12, Suit::Diamonds},  {"magic_03_card_08.png", 8, Suit::Clubs},
    {"magic_03_card_09.png", 5, Suit::Spades},     {"magic_03_card_010.png", 11, Suit::Hearts},
    {"magic_03_card_011.png", 3, Suit::Diamonds},  {"magic_03_card_012.png", 9, Suit::Clubs},
    {"magic_03_card_013.png", 6, Suit::Hearts},    {"magic_03_card_014.png", 1, Suit::Spades},
    {"magic_03_card_015.png", 13, Suit::Diamonds}, {"magic_03_card_016.png", 12, Suit::Clubs},
};

// The six-card illusion: six court cards first, then five other court cards of the same
// ranks and colours, none of them one of the six.
inline constexpr CardFace kFirstSeenCards[] = {
    {"fast_seen_card_01.png", 13, Suit::Spades}, {"fast_seen_card_02.png", 12, Suit::Hearts},
    {"fast_seen_card_03.png", 11, Suit::Clubs},  {"fast_seen_card_04.png", 13, Suit::Diamonds},
    {"fast_seen_card_05.png", 12, Suit::Spades}, {"fast_seen_card_06.png", 11, Suit::Hearts},
};
inline constexpr CardFace kSecondSeenCards[] = {
    {"second_seen_card_01.png", 13, Suit::Clubs},  {"second_seen_card_02.png", 12, Suit::Diamonds},
    {"second_seen_card_03.png", 11, Suit::Spades}, {"second_seen_card_04.png", 13, Suit::Hearts},
    {"second_seen_card_05.png", 12, Suit::Clubs},
};

inline constexpr std::span<const CardFace> kCardFamilies[] = {kRowTrickCards, kGridTrickCards,
                                                              kFirstSeenCards, kSecondSeenCards};

// The card an image shows, or null when the image is not a card.
inline constexpr const CardFace* find_card_face(std::string_view image) {
    for (std::span<const CardFace> family : kCardFamilies)
        for (const CardFace& c : family)
            if (c.image == image) return &c;
    return nullptr;
}

}  // namespace parlour
