#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"
#include "tutorials/tutorial_base.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace board {
class Item;
}

namespace tutorials {

// The scripted tutorials. Each keeps its table row; a step that cannot go on ends the tutorial
// through Fail, which gives back whatever was lifted or locked.
class ScriptedTutorial : public TutorialBase {
public:
    explicit ScriptedTutorial(const TutorialRow& row);

protected:
    // Marks (or only admits) the row's cells, dims and shows text 1 with no button; the hand
    // on the row's finger cell. False when a cell is missing (the tutorial has ended).
    bool ShowFirstStep(bool markCells);
    void ShowFinger(CellPoint cell);
    // Dim, panel, markers and hand away; taps held until the next text has popped in.
    void HideAll();

    const TutorialRow& _row;
};

// Level 1: the pair, then the goal once the board is still.
class Tutorial1 final : public ScriptedTutorial {
public:
    static constexpr engine::Vec3 kArrowAtGoal{0.112f, -1.91f};
    static constexpr float kArrowSwing = -0.46f;
    static constexpr float kSwingSeconds = 0.5f;
    static constexpr float kSecondTextYOffset = 3.7f;
    static constexpr float kPanelBelowArrow = 3.0f;
    // Still frames in a row before the goal step shows (gravity queues drops a frame late).
    static constexpr int kStillFrames = 2;

    using ScriptedTutorial::ScriptedTutorial;

protected:
    void Process(board::Cell* cell) override;

private:
    engine::Routine ShowGoalWhenStill();
};

// Levels 2 to 4: a big group, then the special item it leaves.
class SpecialItemTutorial : public ScriptedTutorial {
public:
    static constexpr float kFirstWaitSeconds = 0.4f;

    using ScriptedTutorial::ScriptedTutorial;

protected:
    void Process(board::Cell* cell) override;
    void Fail(std::string_view why) override;
    // Level 4 removes the manager at once.
    [[nodiscard]] virtual bool EndsAtOnce() const { return false; }

private:
    engine::Routine ShowSpecialWhenStill(engine::Handle<board::Cell> tapped);

    engine::Handle<board::Item> _specialItem;
};

class Tutorial2 final : public SpecialItemTutorial {
    using SpecialItemTutorial::SpecialItemTutorial;
};
class Tutorial3 final : public SpecialItemTutorial {
    using SpecialItemTutorial::SpecialItemTutorial;
};
class Tutorial4 final : public SpecialItemTutorial {
public:
    using SpecialItemTutorial::SpecialItemTutorial;

protected:
    [[nodiscard]] bool EndsAtOnce() const override { return true; }
};

// Level 5: the rocket and the disco ball side by side make a combo.
class Tutorial5 final : public ScriptedTutorial {
public:
    static constexpr int kLiftOrder = 900;

    using ScriptedTutorial::ScriptedTutorial;

protected:
    void Process(board::Cell* cell) override;
};

// Level 6: the crates, with an arrow sliding in beside the text.
class Tutorial6 final : public HighlightItemsTutorial {
public:
    static constexpr engine::Vec3 kArrowScale{0.8f, 0.7f, 1.0f};
    // It drops in from above the panel and points down at the crates under it.
    static constexpr engine::Vec3 kArrowStart{-2.3f, 6.0f, 0.0f};
    static constexpr float kArrowStopY = -1.8f;
    static constexpr float kArrowSwingY = -2.2f;
    static constexpr float kArrowDown = 270.0f;
    static constexpr int kArrowSwings = 100;

    using HighlightItemsTutorial::HighlightItemsTutorial;

protected:
    void AfterFirstStep(TutorialManager& manager) override;
    void BeforeEnd(TutorialManager& manager) override;

private:
    engine::Sequence _arrowSequence;
};

// Level 9: the ducks at the top and where they go.
class Tutorial9 final : public ScriptedTutorial {
public:
    static constexpr float kArrowY = 6.5f;
    static constexpr float kArrowSwingY = 6.8f;

    using ScriptedTutorial::ScriptedTutorial;

protected:
    void Process(board::Cell* cell) override;
};

// Level 10: the hammer button, then the cell it strikes.
class Tutorial10 final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

protected:
    void Process(board::Cell* cell) override;
    void Fail(std::string_view why) override;
};

// Level 15: bubbles; only a tap that removed a bubble goes on.
class Tutorial15 final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void Next(board::Cell* cell, bool forced) override;

protected:
    void Process(board::Cell* cell) override;
};

// Levels 13, 17 and 20: one booster button; its click or Continue ends it and completes its key.
class BoosterTutorial : public TutorialBase {
public:
    explicit BoosterTutorial(const TutorialRow& row);

    int BoosterId = 0;
    std::string CompleteKey;

protected:
    void Process(board::Cell* cell) override;
    void Fail(std::string_view why) override;

private:
    const TutorialRow& _row;
};

class Tutorial13 final : public BoosterTutorial {
    using BoosterTutorial::BoosterTutorial;
};
class Tutorial17 final : public BoosterTutorial {
    using BoosterTutorial::BoosterTutorial;
};
class Tutorial20 final : public BoosterTutorial {
    using BoosterTutorial::BoosterTutorial;
};

// The arrow over a booster button, bobbing (levels 10, 13, 17, 20). False without the button.
bool PointArrowAtBooster(TutorialManager& manager, int boosterId);

}  // namespace tutorials
