#pragma once

namespace board {

class Grid;

// Every item of a stacking kind (IStackedInColumn) directly below an item of the same kind takes
// its draw order from that one, column by column from the top row down.
void StackColumns(const Grid& grid);

}  // namespace board
