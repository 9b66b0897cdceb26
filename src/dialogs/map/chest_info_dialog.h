#pragma once
#include "engine/core/object.h"
#include "map/displays/chest_info.h"
#include "shell/dialogs/simple_dialog.h"

#include <string_view>

namespace engine {
class Prefab;
class TextLabel;
}  // namespace engine

namespace dialogs {

// What a chest that cannot be opened yet waits for: the level chest for a level, the star
// chest for its stars. One class, two templates (one per chest's art and title).
class ChestInfoDialog final : public shell::SimpleDialog, public map::ChestInfo {
public:
    static constexpr std::string_view kPlimChestKey = "ReachLevelTopOpen";
    static constexpr std::string_view kStarChestKey = "StarChestInfoDialogContent";

    void SetPlimChestLevel(int level) override;
    void SetStarChestTargetCount(int count) override;

    engine::Handle<engine::TextLabel> MessageText;
};

[[nodiscard]] const engine::Prefab& ChestInfoDialogTemplate();
[[nodiscard]] const engine::Prefab& StarChestInfoDialogTemplate();

}  // namespace dialogs
