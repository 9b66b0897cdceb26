#pragma once
#include "board/core/abstract_tap_listener.h"
#include "engine/core/live_instance.h"

namespace board {

class BoosterCellTarget;

// The board's touch while a booster is armed: the cell the finger is lifted on goes to the
// booster manager. Active instead of the normal listener, never with it.
class BoosterTapListener final : public AbstractTapListener,
                                 public engine::LiveInstance<BoosterTapListener> {
public:
    void Awake() override;
    void OnDestroy() override;

    // Where the lifted-on cell goes; none while no booster manager is set.
    [[nodiscard]] BoosterCellTarget* CurrentBoosterManager() const;
    void SetCurrentBoosterManager(BoosterCellTarget* manager);

protected:
    void TouchStarted(engine::Vec2 /*screen*/) override {}
    void TouchMoved(engine::Vec2 /*screen*/) override {}
    void TouchEnded(engine::Vec2 screen) override;

private:
    engine::Handle<BoosterCellTarget> _currentBoosterManager;
};

}  // namespace board
