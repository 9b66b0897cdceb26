/*
 * Turns an offer's number into the special items that go with it; the number is clamped first, so
 * 0 or less reads as offer 1 and gives nothing.
 */
#include "dialogs/ego/ego_offer.h"

namespace dialogs::ego_offer {

std::vector<board::ItemType> Items(int egoId) {
    using board::ItemType;
    switch (EgoId(egoId)) {
        case 1:
            return {};
        case 2:
            return {ItemType::Rocket};
        case 3:
            return {ItemType::Rocket, ItemType::Bomb};
        case 4:
            return {ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall};
        // The last offer and any number above it get two of each.
        default:
            return {ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall,
                    ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall};
    }
}

}  // namespace dialogs::ego_offer
