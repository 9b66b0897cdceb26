/*
 * Plugs the tutorials into the board and the shell, which reach them through an installed slot and
 * a query function. When the board asks for a level's tutorial, the slot hosts a manager under the
 * builder's cell container and hands back the cells to keep free. InstallTutorials has to run
 * before either side can get an answer from here.
 */
#include "tutorials/tutorials_upward.h"

#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/sprite_button_listener.h"
#include "tutorials/tutorial_base.h"
#include "tutorials/tutorial_manager.h"

#include <memory>

namespace tutorials {
namespace {

class TutorialsSlot final : public board::BoardTutorials {
public:
    std::vector<engine::Handle<board::Cell>> PlayTutorial(board::Level& level) override {
        board::LevelBuilder* builder = level.CurrentLevelBuilder.Get();
        engine::GameObject* container = builder != nullptr ? builder->CellContainer() : nullptr;
        if (container == nullptr) return {};
        std::unique_ptr<TutorialBase> tutorial =
            TutorialManager::GetTutorialForLevel(level.LevelNo);
        // With level 12 as the highest won, level 12 counts as won before and level 13 does not.
        const bool wonBefore =
            level.LevelNo <= persistence::LevelHelper::Instance().GetHighestLevelUserWon();
        // Forcing skips both tests, so a null tutorial can get as far as Init.
        if (!TutorialManager::ForceShowTutorials() && (tutorial == nullptr || wonBefore)) return {};
        engine::GameObject& object = engine::CreateGameObject("TutorialManager", container);
        object.transform().SetLocalPosition({});
        auto& manager = object.AddComponent<TutorialManager>();
        // Ownership moves to the manager here; `tutorial` is empty afterwards.
        manager.Init(*builder, std::move(tutorial));
        // The cells the tutorial will point at stay free of the pre-level items.
        const TutorialRow* row = TutorialRowOf(level.LevelNo);
        std::vector<engine::Handle<board::Cell>> cells;
        // Init may already have ended the manager, as it does without a tutorial; then no cells
        // are reserved.
        if (row == nullptr || TutorialManager::Instance() == nullptr) return cells;
        for (const CellPoint point : row->cells) {
            // Points without a cell are skipped, so the list may be shorter than the row's.
            if (board::Cell* cell = level.CurrentGrid != nullptr
                                        ? level.CurrentGrid->At(point.x, point.y)
                                        : nullptr) {
                cells.emplace_back(*cell);
            }
        }
        return cells;
    }
};

}  // namespace

void InstallTutorials() {
    board::BoardUpward::Install<board::BoardTutorials>(std::make_unique<TutorialsSlot>());
    shell::SpriteButtonListener::SetTutorialActiveQuery(
        [] { return TutorialManager::TutorialActive(); });
}

}  // namespace tutorials
