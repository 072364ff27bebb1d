// The card identity table: each trick's cards are different cards, every card image of the
// game has a face, and the illusion's second set shares no card with its first.
#include <gtest/gtest.h>

#include <string>

#include "app/asset_manifest.h"
#include "app/card_faces.h"

namespace {

using parlour::CardFace;

TEST(CardIdentity, EachFamilyHoldsDifferentCardsThatTheManifestNames) {
    // One count for each family, matched by index to kCardFamilies, so the order here must follow
    // that table and a family added there needs its count here.
    const size_t expected[] = {27, 16, 6, 5};
    for (size_t f = 0; f < std::size(parlour::kCardFamilies); ++f) {
        const auto family = parlour::kCardFamilies[f];
        EXPECT_EQ(family.size(), expected[f]);
        for (size_t i = 0; i < family.size(); ++i) {
            const CardFace& c = family[i];
            EXPECT_TRUE(c.rank >= 1 && c.rank <= 13) << c.image;
            const parlour::AssetEntry* e = parlour::find_asset(c.image);
            // ASSERT leaves the test at the first image the manifest lacks, so e is not null where
            // its kind is read below.
            ASSERT_NE(e, nullptr) << c.image;
            EXPECT_EQ(e->kind, parlour::AssetKind::Image);
            // Starting at i + 1 compares each pair once and no card with itself: 27 cards make 351
            // pairs.
            for (size_t j = i + 1; j < family.size(); ++j)
                EXPECT_FALSE(parlour::same_card(c, family[j]))
                    << c.image << " and " << family[j].image << " show the same card";
        }
    }
}

TEST(CardIdentity, EveryCardImageOfTheGameHasAFace) {
    for (const parlour::AssetEntry& e : parlour::asset_manifest()) {
        const std::string name(e.name);
        // The length limit admits 027.png, at exactly 7 characters, and keeps out longer names
        // that also start with 0.
        const bool row_trick = name.size() <= 7 && name[0] == '0';  // 01.png .. 027.png
        const bool card = row_trick || name.starts_with("magic_03_card_") ||
                          name.starts_with("fast_seen_card_") ||
                          name.starts_with("second_seen_card_");
        if (card) {
            EXPECT_NE(parlour::find_card_face(name), nullptr) << name;
        }
    }
}

TEST(CardIdentity, TheIllusionsTwoSetsShareNoCardButLookAlike) {
    for (const CardFace& second : parlour::kSecondSeenCards) {
        // The illusion works because each new card has a look-alike among the first six.
        bool look_alike_seen_first = false;
        for (const CardFace& first : parlour::kFirstSeenCards) {
            EXPECT_FALSE(parlour::same_card(first, second))
                << second.image << " repeats " << first.image;
            // One match anywhere in the first set is enough, and the loop still runs to its end so
            // that every repeat is reported. As the same card is refused above, a valid match is
            // the other suit of that colour: a jack of hearts needs the jack of diamonds.
            look_alike_seen_first |= first.rank == second.rank &&
                                     parlour::is_red(first.suit) == parlour::is_red(second.suit);
        }
        EXPECT_GE(second.rank, 11) << second.image << " is not a court card";
        EXPECT_TRUE(look_alike_seen_first)
            << second.image << " has no card of its rank and colour among the first six";
    }
    for (const CardFace& first : parlour::kFirstSeenCards) EXPECT_GE(first.rank, 11);
}

}  // namespace
