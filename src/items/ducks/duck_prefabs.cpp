/*
 * Builds the two duck prefabs and makes ducks from them under a given container. Each builder puts
 * the parts together once for its prefab; the Make functions then instantiate it, and the small
 * duck gets the look of its tile afterwards.
 */
#include "items/ducks/duck_prefabs.h"

#include "board/core/item_description.h"
#include "board/core/squash_and_strech_on_fall.h"
#include "engine/core/prefab.h"
#include "items/ducks/duck_item.h"
#include "items/item_templates.h"
#include "items/layer_sprites.h"
#include "items/multicell/multicell_template.h"

namespace items {
namespace {

void BuildDuck(engine::GameObject& object) {
    // The first look only stands in until SetupItem picks the real one; an empty set leaves the
    // path empty.
    const LayerSprites looks = LibrarySet(board::LibrarySpriteSet::DuckSprites);
    BuildSpriteItem<DuckItem>(object, looks.empty() ? std::string_view{} : looks.front())
        .AfterPoolInit();
}

void BuildGiantDuck(engine::GameObject& object) {
    auto& duck = BuildMultiCell<GiantDuckItem>(object, kGiantDuckSprite);
    if (board::SpriteSlot* sprite = duck.CurrentSpriteRenderer()) {
        // The listener sits on the picture's object rather than on the duck's root.
        duck.SetFallListener(sprite->gameObject().AddComponent<board::SquashAndStrechOnFall>());
        // The picture hangs at the square's middle; each bottom cell's shadow sits under its cell.
        AddShadow(object, *sprite, engine::Vec3{} - kMultiCellMiddle);
        // One unit right of the master's cell is the right column, hence the extra 1 in x.
        if (PartItem* bottomRight = duck.Part(board::Direction::Right)) {
            AddShadow(bottomRight->gameObject(), *sprite,
                      engine::Vec3{1.0f, 0.0f, 0.0f} - kMultiCellMiddle);
        }
    }
    // Runs last, once the listener and shadows are in place.
    duck.AfterPoolInit();
}

}  // namespace

board::Item* MakeDuckItem(const board::ItemDescription& description,
                          engine::GameObject& container) {
    // A function-local static: built on the first call and shared by later ones.
    static const engine::Prefab prefab("DuckItem", BuildDuck);
    auto* made = prefab.Instantiate(&container).GetComponent<DuckItem>();
    if (made != nullptr) made->SetupItem(description.TiledEditorId);
    return made;
}

board::Item* MakeGiantDuckItem(const board::ItemDescription& /*description*/,
                               engine::GameObject& container) {
    static const engine::Prefab prefab("GiantDuckItem", BuildGiantDuck);
    return prefab.Instantiate(&container).GetComponent<GiantDuckItem>();
}

}  // namespace items
