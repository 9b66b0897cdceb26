/*
 * Plays a coin reward as one rising text plus one tween sequence per coin, all built at once in a
 * single call and then left to run. Start must come first: it works out the page scale used to
 * place the text and creates the pools. Places are looked up by key at the moment of the call, and
 * start and target positions are read then too, so later movement of either is not followed. Each
 * sequence hands its object back to the pool as its last step.
 */
#include "map/page/map_ui_animation_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "map/displays/map_coins_display.h"
#include "map/page/map_page_sizer.h"
#include "shell/camera/camera_helper.h"
#include "shell/camera/camera_sizer.h"
#include "shell/pools/object_pool.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace map {
namespace {

// The handle is checked because the object may be gone by the time a sequence ends.
void Recycle(const engine::Handle<engine::GameObject>& copy) {
    if (engine::GameObject* object = copy.Get()) shell::ObjectPool::Instance().Recycle(object);
}

}  // namespace

void MapUIAnimationController::Start() {
    const shell::CameraSizer* sizer = CurrentCameraSizer.Get();
    if (sizer == nullptr) return;
    scale = MapPageSizer::PageScale(shell::CameraHelper::Width(), shell::CameraHelper::Height(),
                                    sizer->Fields().DesiredWidth, sizer->Fields().HeightOfTopPanel);
    // Places registered before this point are dropped, so they have to be added after Start has
    // run.
    PositionDictionary.clear();
    shell::ObjectPool& pool = shell::ObjectPool::Instance();
    if (CollectCoinReferenceTemplate != nullptr)
        pool.CreatePool(*CollectCoinReferenceTemplate, kCoinPoolSize);
    if (CollectCoinTextReferenceTemplate != nullptr)
        pool.CreatePool(*CollectCoinTextReferenceTemplate, kTextPoolSize);
}

void MapUIAnimationController::StartCoinCollectAnimation(int count, const std::string& key) {
    const auto found = PositionDictionary.find(key);
    const engine::GameObject* place =
        found != PositionDictionary.end() ? found->second.Get() : nullptr;
    // Covers both an unknown key and a registered object that no longer exists.
    if (place == nullptr) {
        engine::LogWarning("map: no place \"", key, "\" to fly coins from");
        return;
    }
    const engine::Vec3 from = place->transform().Position();
    FlyText(count, from);
    const engine::GameObject* target = CoinCollectPosition.Get();
    // Without a target the coins still pop in and end at the place they came from.
    const engine::Vec3 to = target != nullptr ? target->transform().Position() : from;
    // A count of zero or less flies no coin, though the text has already been sent off.
    for (int index = 0; index < count; ++index)
        FlyCoin(index, from, to);
}

void MapUIAnimationController::FlyText(int count, engine::Vec3 from) {
    if (CollectCoinTextReferenceTemplate == nullptr) return;
    // The height is divided by the page scale, then kept in range: y = 6 at scale 1.2 becomes 5
    // and is cut to 3.6, so the text ends its rise at 5.6.
    const float y = std::clamp(from.y / scale, kTextMinY, kTextMaxY);
    engine::GameObject& text =
        shell::ObjectPool::Instance().Spawn(*CollectCoinTextReferenceTemplate);
    text.transform().SetPosition({from.x, y, from.z});
    engine::TextLabel* label = text.GetComponentInChildren<engine::TextLabel>();
    if (label != nullptr) {
        label->SetText(fmt::format("+{}", shell::IntExtensions::FormatInt(count)));
        // Only alpha is reset, so the label keeps its own colour and the fade-in starts from
        // invisible.
        label->SetColor({label->GetColor().r, label->GetColor().g, label->GetColor().b, 0.0f});
    }
    const engine::Handle<engine::TextLabel> labelHandle =
        label != nullptr ? engine::Handle<engine::TextLabel>(*label)
                         : engine::Handle<engine::TextLabel>{};
    // The tween reads and writes through a handle, so a missing or destroyed label is skipped
    // while the text object still rises and is recycled.
    const auto alpha = [labelHandle](float to, float seconds) {
        return engine::AlphaTween(
            [labelHandle] { return labelHandle ? labelHandle->GetColor() : engine::Color{}; },
            [labelHandle](engine::Color color) {
                if (engine::TextLabel* target = labelHandle.Get()) target->SetColor(color);
            },
            to, seconds);
    };
    const engine::Handle<engine::GameObject> handle(text);
    // The fades are inserted over the rise: in from 0 to 1 second, out from 1.5 to 2. The rise
    // also ends at 2, so the text is already invisible when it is recycled.
    engine::MakeSequence()
        .Append(engine::MoveYTween(text, y + kTextRise, kTextRiseSeconds)
                    .SetEase(engine::AutoEaseType::QuadIn))
        .Insert(0.0f, alpha(1.0f, kTextFadeInSeconds))
        .Insert(kTextFadeOutAt, alpha(0.0f, kTextFadeOutSeconds))
        .AppendCallback([handle] { Recycle(handle); })
        .BindTo(text);
}

void MapUIAnimationController::FlyCoin(int index, engine::Vec3 from, engine::Vec3 to) {
    if (CollectCoinReferenceTemplate == nullptr) return;
    engine::RandomSource& random = engine::LooksRandom();
    const engine::Vec3 start{from.x + random.Range(-kCoinSpreadX, kCoinSpreadX),
                             from.y + random.Range(-kCoinSpreadY, kCoinSpreadY), from.z};
    engine::GameObject& coin = shell::ObjectPool::Instance().Spawn(*CollectCoinReferenceTemplate);
    coin.transform().SetPosition(start);
    // At zero scale the coin stays unseen through its stagger delay, until the pop grows it.
    coin.transform().SetLocalScale(0.0f);
    const engine::Handle<engine::GameObject> handle(coin);
    // Copied so that the landing callback needs nothing from this controller.
    const engine::Handle<MapCoinsDisplay> display = CoinBarDisplay;
    // A coin lands 1.7 seconds after its own delay: index 3 waits 0.3, pops until 0.6, rests until
    // 0.7 and arrives at 2.0. The Back ease makes it pull away slightly before it dives.
    engine::MakeSequence()
        .AppendInterval(kCoinStagger * static_cast<float>(index))
        .Append(
            engine::ScaleTween(coin, 1.0f, kCoinPopSeconds).SetEase(engine::AutoEaseType::SineOut))
        .AppendInterval(kCoinWait)
        .Append(engine::MoveTween(coin, to, kCoinFlightSeconds)
                    .SetEase(engine::Ease::Back(engine::EaseMode::In, kCoinOvershoot)))
        .AppendCallback([handle, display] {
            // The coin goes back to the pool even if the display is gone; each landing counts one.
            Recycle(handle);
            if (MapCoinsDisplay* bar = display.Get()) bar->PlayHitAnimation(1);
        })
        .BindTo(coin);
}

}  // namespace map
