/*
 * Checks the pricing, free-video and item rules of the offer dialog against tables of cases. The
 * inputs go in as arguments and no fixture is involved, so a new rule or boundary is covered by
 * adding a row.
 */
#include "dialogs/ego/ego_offer.h"

#include "dialogs/ego/ego_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialogs {
namespace {

using board::ItemType;

TEST(EgoOffer, TheCostIsTheOffersPriceAndTheHighestLevelWon) {
    const struct {
        int index;
        int highestWon;
        // The offer's price plus the highest level won: offer 2 after level 37 costs 200 + 37 =
        // 237. The price stops rising at the fifth offer, so offer 12 after level 200 costs 500 +
        // 200 = 700.
        int cost;
    } cases[] = {
        {1, 0, 100}, {1, 37, 137}, {2, 37, 237}, {3, 0, 300},
        {4, 9, 409}, {5, 10, 510}, {6, 10, 510}, {12, 200, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offer " << c.index << ", won " << c.highestWon);
        EXPECT_EQ(ego_offer::Cost(ego_offer::EgoId(c.index), c.highestWon), c.cost);
    }
}

TEST(EgoOffer, AVideoBuysTheOfferOnEveryThirdFifthOrTenthCountByLevelBand) {
    const struct {
        // Free when the counter is a multiple of the band's step: 6 is free at level 40 (step 3)
        // but not at 149 (step 5). Zero is a multiple of any step, so the very first offer is
        // free.
        int counter;
        int highestWon;
        int egoId;
        bool free;
    } cases[] = {
        // below 80: every third
        {0, 0, 1, true},
        {1, 0, 1, false},
        {2, 79, 2, false},
        {3, 79, 2, true},
        {6, 40, 3, true},
        {3, 40, 4, true},
        // 80 to 149: every fifth
        {3, 80, 1, false},
        {5, 80, 1, true},
        {10, 149, 2, true},
        {6, 149, 2, false},
        // from 150: every tenth
        {5, 150, 1, false},
        {10, 150, 1, true},
        {20, 400, 3, true},
        // the fifth offer's template has no free button
        {0, 0, 5, false},
        {10, 150, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << ", won " << c.highestWon
                                        << ", offer " << c.egoId);
        EXPECT_EQ(ego_offer::IsFree(c.counter, c.highestWon, EgoTemplateHasFreeButton(c.egoId)),
                  c.free);
    }
}

TEST(EgoOffer, EachOfferAddsSpecialItemsAndTheFifthOnGivesTwoOfEach) {
    // The vectors are compared in order: the set of three is repeated as a whole, not item by
    // item.
    const std::vector<ItemType> twoOfEach{ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall,
                                          ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall};
    const struct {
        int index;
        std::vector<ItemType> items;
    } cases[] = {
        {1, {}},
        {2, {ItemType::Rocket}},
        {3, {ItemType::Rocket, ItemType::Bomb}},
        {4, {ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall}},
        {5, twoOfEach},
        {6, twoOfEach},
        {9, twoOfEach},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ego_offer::Items(ego_offer::EgoId(c.index)), c.items);
    }
}

}  // namespace
}  // namespace dialogs
