#pragma once

namespace board {

class Cell;
class Item;

// One item the shuffle moves and the cell it stood on before. Lives within one Shuffle call.
struct ShuffleItem {
    Item* CurrentItem = nullptr;
    Cell* OldReference = nullptr;
};

}  // namespace board
