#include "items/item_templates.h"

#include "board/items/item_factory.h"

namespace items {

void RegisterTemplateKinds(std::span<const board::ItemType> types, ItemMaker make) {
    for (const board::ItemType type : types) {
        board::ItemFactory::RegisterKind(
            type, {[type, make](const board::ItemDescription& description,
                                engine::GameObject& container) {
                       return make(type, description.TiledEditorId, container);
                   },
                   {}});
    }
}

}  // namespace items
