#pragma once

namespace board {
class Item;
struct ItemDescription;
}  // namespace board
namespace engine {
class GameObject;
}  // namespace engine

namespace items {

// Makes one item of a kind under `container`, set up from the description's tile; none when that
// tile makes nothing. Each kind declares its own beside its class.
using ItemMaker = board::Item* (*)(const board::ItemDescription& description,
                                   engine::GameObject& container);

}  // namespace items
