#pragma once
#include "board/kinds/item_type.h"
#include "engine/core/object.h"
#include "persistence/player/shop_config_data.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace board {
class Level;
}

namespace dialogs {

// The offer of five extra moves when a level's moves have run out: for coins, dearer with each
// offer in the level, or now and then for a video. Taking it continues the level with the special
// items of the offer on the board; closing it leads to the lost dialog. It slides in from the
// left and out to the right.
class EgoDialog final : public shell::SimpleDialog {
public:
    static constexpr int moveCount = 5;
    static constexpr std::string_view KeyEgoCounter = "KeyEgoCounter";
    static constexpr float kContinueDelaySeconds = 0.2f;
    static constexpr float kInSeconds = 1.5f;
    static constexpr float kCollidersOnSeconds = 0.5f;
    static constexpr float kOutSeconds = 0.6f;
    static constexpr float kOvershoot = 0.8f;
    static constexpr int kMaxItemIcons = 6;

    // The special items the level places when it continues; the level flow hands them over.
    [[nodiscard]] static std::vector<board::ItemType>& EGOItems();
    static void PopulateEgoList(int egoId);
    // Every static back to program start (tests).
    static void ResetStatics();

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    [[nodiscard]] engine::Sequence PlayDialogOutAnimation() override;
    void PlayDialogOutFast() override;
    void OnDialogClosed() override;

    // The `index`-th offer of this level, shown on this template.
    void SetLevel(board::Level& level, int index);
    void OnBuyClicked();
    void OnFreeClicked();

    engine::Handle<engine::TextLabel> UserCoins;
    engine::Handle<engine::TextLabel> CostText;
    engine::Handle<engine::TextLabel> MoveCountText;
    engine::Handle<engine::TextLabel> InfoText;
    engine::Handle<engine::GameObject> BuyButton;
    engine::Handle<engine::GameObject> FreeButton;  // none on a template without one
    engine::Handle<engine::GameObject> CloseButton;
    // The +5 picture: beside the offer's special items, or alone in the middle.
    engine::Handle<engine::GameObject> MovesIcon;
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxItemIcons> ItemIcons;

    [[nodiscard]] int EgoId() const { return egoId; }
    [[nodiscard]] int Cost() const { return _cost; }
    [[nodiscard]] bool IsFreeEgo() const { return isFreeEgo; }

private:
    void FinishPurchase();

    int egoId = 1;
    engine::Handle<board::Level> level;
    persistence::Package package;
    int _cost = 0;
    bool purchaseDone = false;
    bool needsToBuyCoins = false;
    bool shouldContinue = false;
    bool isFreeEgo = false;

    static inline std::vector<board::ItemType> _egoItems;
};

// The five offer templates, one per offer number; which of them carry a free button is theirs.
[[nodiscard]] const engine::Prefab& EgoDialogTemplate(int egoId);
[[nodiscard]] constexpr bool EgoTemplateHasFreeButton(int egoId) {
    return egoId >= 1 && egoId <= 4;
}

// Shows offer template `dialogNo` (1..5) for the `offerIndex`-th offer of `level` over the dark
// background.
void ShowExtraMovesOffer(board::Level& level, int dialogNo, int offerIndex);

}  // namespace dialogs
