#pragma once

namespace items {

// Registers every item kind the game builds with the item factory. Safe to call more than once.
void RegisterAllItemKinds();

}  // namespace items
