#include "map/displays/map_coins_display.h"

#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "persistence/player/inventory_helper.h"

#include <string>

namespace map {

void MapCoinsDisplay::Start() {
    _shownCoinsWatch =
        persistence::InventoryHelper::Instance().WatchShownCoins([this] { Refresh(); });
    Refresh();
}

void MapCoinsDisplay::OnDestroy() {
    _shownCoinsWatch.reset();
    hitSeq.Kill();
}

void MapCoinsDisplay::Refresh() {
    engine::TextLabel* text = CoinText.Get();
    if (text == nullptr) return;
    const persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    std::string shown = std::to_string(inventory.CachedCoin() - inventory.DelayedCoins());
    if (text->Text() != shown) text->SetText(std::move(shown));
}

void MapCoinsDisplay::PlayHitAnimation(int amount) {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    inventory.SetDelayedCoins(inventory.DelayedCoins() - amount);
    const std::int64_t frame = engine::Time::FrameCount();
    if (frame - lastFrame < 2) return;
    lastFrame = frame;
    engine::GameObject* coin = CoinTransform.Get();
    if (coin == nullptr) return;
    coin->transform().SetLocalScale(1.0f);
    hitSeq.Kill();
    hitSeq = engine::MakeSequence();
    hitSeq.Append(engine::ScaleTween(*coin, kHitScale, kHitHalfSeconds))
        .Append(engine::ScaleTween(*coin, 1.0f, kHitHalfSeconds));
}

}  // namespace map
