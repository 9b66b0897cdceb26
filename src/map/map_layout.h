#pragma once
#include "engine/util/math.h"

namespace map {

// Where things sit on the road, in the road's own space (level 1 near y = 0, the road climbing).
// The art is drawn for a road 7 units wide.
struct MapLayout {
    static constexpr float kLevelSpacing = 1.25f;
    // Background art repeats every this many levels; every episode is a whole number of tiles.
    static constexpr int kLevelsPerTile = 5;
    static constexpr float kTileHeight = kLevelSpacing * kLevelsPerTile;
    static constexpr float kTileWidth = 7.0f;
    static constexpr float kRoadSwing = 1.85f;
    // Room the scroll leaves below level 1 and above the last level (the panels cover it).
    static constexpr float kBottomRoom = 2.4f;
    static constexpr float kTopRoom = 2.8f;

    // The centre of a level's button.
    [[nodiscard]] static engine::Vec2 LevelPosition(int levelNo);
    // The road's centre line at a fractional level (between two buttons).
    [[nodiscard]] static engine::Vec2 RoadPoint(float level);
    // The lowest and highest y the scroll may bring into view.
    [[nodiscard]] static float ContentBottom();
    [[nodiscard]] static float ContentTop();
};

// The map's plain drag: the road follows the finger up and down, held inside its ends. The offset
// is the road's y on screen; a press becomes a drag once it has moved kDragStart units.
class DragScroll final {
public:
    static constexpr float kDragStart = 0.15f;

    // `viewBottom`, `viewTop`: the part of the screen the road may fill, in world y.
    DragScroll(float contentBottom, float contentTop, float viewBottom, float viewTop);

    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float MinOffset() const { return _min; }
    [[nodiscard]] float MaxOffset() const { return _max; }
    // Kept inside the bounds.
    void SetOffset(float offset);
    // Brings content y `y` to screen y `screenY`, as near as the bounds let it.
    void Show(float y, float screenY) { SetOffset(screenY - y); }

    void Press(float y);
    // True once the press has turned into a drag (and on every move after).
    bool Move(float y);
    void Release() { _pressed = false; }
    [[nodiscard]] bool IsDragging() const { return _pressed && _dragging; }

private:
    float _min = 0;
    float _max = 0;
    float _offset = 0;
    bool _pressed = false;
    bool _dragging = false;
    float _pressY = 0;
    float _pressOffset = 0;
};

}  // namespace map
