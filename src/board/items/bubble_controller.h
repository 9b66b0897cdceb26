#pragma once

namespace board {

// Counts the bubbles on the board for the whole run; a cell's bubble sorts above earlier ones by
// this count. Made on first use.
class BubbleController final {
public:
    [[nodiscard]] static BubbleController& Instance();
    // Back to no bubbles (tests, a new run of levels).
    static void Reset();

    [[nodiscard]] int BubbleCount() const { return _bubbleCount; }
    void IncreaseBubbleCount() { ++_bubbleCount; }

private:
    int _bubbleCount = 0;
};

}  // namespace board
