#pragma once
#include "engine/core/object.h"
#include "persistence/player/achievement_utils.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// What a claim of one track came to once the dialog had closed.
enum class AchievementClaim { Granted, NotReady };

// Pays a ready track's tier (its coins, then the next tier) and says so; a track not ready gets
// the encouragement instead. Past level 30 a paid claim is followed by an interstitial.
AchievementClaim ClaimAchievement(persistence::AchievementType type);

// The six achievement tracks with their progress and coin reward; one reward may be claimed
// per opening, once the dialog has closed.
class AchievementDialog final : public shell::SimpleDialog {
public:
    static constexpr int kRows = 6;
    static constexpr int kInterstitialFromLevel = 30;
    static constexpr std::string_view kClaimedTitle = "Congratulations";
    static constexpr std::string_view kNotReadyTitle = "Tips";
    static constexpr std::string_view kNotReadyMessage =
        "Please continue to experience the game and complete the achievement";

    void DialogCreated() override;
    void OnDialogClosed() override;
    // The row's claim button: remembers its track and closes; later presses do nothing.
    void ClaimClicked(int row);

    std::array<engine::Handle<engine::TextLabel>, kRows> CoinsText;
    std::array<engine::Handle<engine::TextLabel>, kRows> DescribeText;
    std::string _DisableClaimSprite;
    std::string _EnableClaimSprite;
    std::array<engine::Handle<engine::SpriteRenderer>, kRows> buttonSpriteRenderers;

    [[nodiscard]] persistence::AchievementType ClaimType() const { return _claim_type; }

private:
    persistence::AchievementType _claim_type = persistence::AchievementType::Type_Undefine;
};

[[nodiscard]] const engine::Prefab& AchievementDialogTemplate();

}  // namespace dialogs
