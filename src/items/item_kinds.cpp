/*
 * Gathers the registration of the item families behind one call, so startup code need not know
 * them one by one; a new family needs its header and its call added here.
 */
#include "items/item_kinds.h"

#include "items/blockers/blocker_prefabs.h"
#include "items/colored/colored_prefabs.h"
#include "items/ducks/duck_prefabs.h"
#include "items/fish/fish_prefabs.h"
#include "items/jelly/jelly_prefabs.h"
#include "items/multicell/multicell_prefabs.h"
#include "items/obstacles/obstacle_prefabs.h"
#include "items/specials/special_prefabs.h"

namespace items {

void RegisterAllItemKinds() {
    RegisterSpecialItemKinds();
    RegisterBlockerItemKinds();
    RegisterColoredItemKinds();
    RegisterMultiCellItemKinds();
    RegisterDuckItemKinds();
    RegisterJellyItemKinds();
    RegisterFishItemKinds();
    RegisterObstacleItemKinds();
}

}  // namespace items
