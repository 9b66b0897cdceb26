#pragma once
#include "board/core/abstract_tap_listener.h"
#include "engine/core/live_instance.h"

namespace board {

// The board's touch in normal play: the group under the finger lights up, and lifting the finger
// hands the cell to the grid's tap handling. A running tutorial may refuse the cell.
class TapListener final : public AbstractTapListener, public engine::LiveInstance<TapListener> {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    void TouchStarted(engine::Vec2 screen) override;
    void TouchMoved(engine::Vec2 screen) override;
    void TouchEnded(engine::Vec2 screen) override;

private:
    engine::Handle<Cell> _latestCell;
};

}  // namespace board
