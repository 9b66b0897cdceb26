#pragma once
#include "engine/core/object.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/audio/audio_tag.h"
#include "shell/dialogs/simple_dialog.h"

#include <functional>
#include <string_view>

namespace engine {
class Prefab;
class TextLabel;
}  // namespace engine

namespace dialogs {

// The coin shop: 50 coins for a video on the first row, then the coin packs with their prices,
// which sell nothing (there is no store: their buttons say the purchase failed). Its caller hears
// of its close with None (after the success dialog when coins came), and then offers its own
// purchase again.
class BuyCoinsDialog final : public shell::SimpleDialog {
public:
    static constexpr int kVideoCoins = 50;
    // Row 0 is the video; rows 1.. are the coin packs in shop order.
    static constexpr int kVideoRow = 0;

    void DialogCreated() override;
    void OnDialogClosed() override;
    void OnDestroy() override;

    void BuyButtonClicked(int index);
    void AfterCloseDo(std::function<void(persistence::InventoryItemType)> callback);
    [[nodiscard]] bool IsDestroyed() const { return isDestoyed; }
    [[nodiscard]] bool ShowsSuccess() const { return showSuccess; }

    engine::Handle<engine::TextLabel> CoinsText;

private:
    void RefreshCoins();
    void Bought();

    std::function<void(persistence::InventoryItemType)> onClosed;
    bool showSuccess = false;
    bool isDestoyed = false;
    bool closing = false;
};

// The thanks after coins came, with a sound; its close passes the type on.
class PurchaseSuccessDialog final : public shell::SimpleDialog {
public:
    static constexpr float kSoundDelaySeconds = 0.25f;

    void PlayDialogInAnimation() override;
    void OnDialogClosed() override;
    void Init(persistence::InventoryItemType type,
              std::function<void(persistence::InventoryItemType)> callback, shell::AudioTag tag);

private:
    std::function<void(persistence::InventoryItemType)> onComplete;
    persistence::InventoryItemType itemTYpe = persistence::InventoryItemType::None;
    shell::AudioTag audioTag = shell::AudioTag::None;
};

[[nodiscard]] const engine::Prefab& BuyCoinsDialogTemplate();
[[nodiscard]] const engine::Prefab& PurchaseSuccessDialogTemplate();

// Shows the coin shop at once (the library's template); `onClosed` hears of its close. False
// when it could not be shown, after running `onClosed` with None.
bool ShowBuyCoins(std::function<void(persistence::InventoryItemType)> onClosed);

}  // namespace dialogs
