/*
 * Builds the two chest dialogs from one template and runs a visit from the chest's drop to the
 * claim. The drop ends by turning on touches and starting the idle rocking; a tap goes to
 * OpenChest, which after a short delay draws and grants the rewards and then hands over to
 * ShowNextReward. That method takes one reward off the list, animates its card and calls itself
 * again when the card has landed, until the list is empty and the claim button appears. The
 * callbacks hold handles to the dialog and its cards, so they do nothing once their target is
 * gone.
 */
#include "dialogs/chest/chest_dialog.h"

#include "ads/ads_control.h"
#include "dialogs/chest/chest_card.h"
#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "map/map_art.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <algorithm>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kBackdropSprite = "sprites/ui/chest_backdrop.svg";
constexpr std::string_view kLevelChestSprite = "sprites/ui/chest_level.svg";
constexpr std::string_view kLevelChestOpenSprite = "sprites/ui/chest_level_open.svg";
constexpr std::string_view kStarChestSprite = "sprites/ui/chest_star.svg";
constexpr std::string_view kStarChestOpenSprite = "sprites/ui/chest_star_open.svg";
constexpr std::string_view kLevelTitleKey = "Chest_LevelTitle";
constexpr std::string_view kStarTitleKey = "Chest_StarTitle";
constexpr std::string_view kTapKey = "Chest_TapToOpen";
constexpr std::string_view kClaimKey = "Chest_Claim";

// The layout is for the narrowest phone; the dialog scales down past it.
constexpr float kReference = 5.6f;
constexpr engine::Vec3 kChestTitlePosition{0.0f, 3.55f};
constexpr engine::Vec3 kChestPosition{0.0f, 1.25f};
constexpr engine::Vec2 kChestTapSize{3.0f, 2.6f};
// Given from the dialog's root like the other positions; the builder rebases it, because the hint
// hangs under the open button.
constexpr engine::Vec3 kTapTextPosition{0.0f, -0.35f};
constexpr engine::Vec3 kRowPosition{0.0f, -1.55f};
// Shrinks the row so that it fits the reference width: three cards span 6 units between the outer
// centres, which becomes 6 * 0.62 = 3.72 of 5.6.
constexpr float kRowScale = 0.62f;
constexpr engine::Vec3 kClaimPosition{0.0f, -3.45f};
// The chest swells as each card leaves it and settles as it lands (as 3.2 to 2.5).
constexpr float kChestSwell = 3.2f / 2.5f;
// In the row's own units, so on the dialog it is 0.57 * 0.62, about 0.35.
constexpr float kCardLiftY = 0.57f;
constexpr float kCardStartDelay = 0.3f;
constexpr float kStep = 0.3f;
// Half of a turn: the back takes one such step to close and the front another to open, 0.3 seconds
// together.
constexpr float kTurnStep = 0.15f;
// A card lands a little large and settles; it glides to its place.
const engine::FloatCurve kLandScale{{{0.0f, 0.0f}, {0.65f, 1.1f}, {1.0f, 1.0f}}};
const engine::FloatCurve kLandMove{{{0.0f, 0.0f}, {1.0f, 1.0f}}};

// The lambda keeps its own copy of the curve, so a tween made with this ease does not depend on
// the dialog whose curve was passed in.
engine::Ease CurveEase(const engine::FloatCurve& curve) {
    return engine::Ease::Custom([curve](float t) { return curve.Evaluate(t); });
}

// Both ends of the tween go through the handle: if the renderer goes away while the tween runs,
// reading gives a default colour and writing does nothing.
engine::Tween SpriteColorTween(engine::SpriteRenderer& sprite, engine::Color to, float seconds) {
    const engine::Handle<engine::SpriteRenderer> handle(sprite);
    return engine::ColorTween([handle] { return handle ? handle->GetColor() : engine::Color{}; },
                              [handle](engine::Color color) {
                                  if (engine::SpriteRenderer* s = handle.Get()) s->SetColor(color);
                              },
                              to, seconds)
        .BindTo(sprite.gameObject());
}

// Needs the concrete dialog type because it adds that component to the root. It fills the handles
// that the dialog's methods use later, so a part left out here is skipped there by their null
// checks.
template <class D>
void BuildChestDialog(engine::GameObject& root, std::string_view titleKey,
                      std::string_view closedSprite, std::string_view openSprite) {
    auto& dialog = root.AddComponent<D>();
    dialog.ReferenceWidth = kReference;
    // These replace the flat default curves, which stay at 0 and would hold a card at its starting
    // scale and place through the landing.
    dialog.ScaleCurve = kLandScale;
    dialog.MoveCurve = kLandMove;
    dialog.ReferenceHeight = 0.0f;
    FitToScreen(root, kReference);
    const engine::Handle<D> handle(dialog);

    engine::GameObject& backdrop = Child(root, "Background", {});
    auto& backdropSprite = AddSprite(backdrop, kBackdropSprite, Order::Panel);
    // Starts fully transparent; the in-animation fades it up to opaque white.
    backdropSprite.SetColor({1, 1, 1, 0});
    dialog.BackgroundSpriteRenderer = backdropSprite;
    // The backdrop takes every touch the buttons do not.
    dialog.Colliders.emplace_back(AddDialogCollider(backdrop, {40.0f, 40.0f}));

    AddText(root, "Title", kChestTitlePosition, 0.56f, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(titleKey));

    engine::GameObject& body = Child(root, "ChestBody", kChestPosition);
    dialog.ChestSprite = AddSprite(body, closedSprite, Order::Picture);
    dialog.ChestBody = body;
    auto& events = body.AddComponent<PlimEventHandler>();
    // Over the chest, under the cards.
    events.ChestFallParticleSystem =
        AddParticles(body, "ChestFallParticleSystem", map::GoldSparks(10, {1.0f, 2.0f}),
                     static_cast<int>(Order::Text));
    events.ChestOpenBurstParticleSystem =
        AddParticles(body, "ChestOpenBurstParticleSystem", map::GoldSparks(18, {2.0f, 3.5f}),
                     static_cast<int>(Order::Text));
    dialog.ChestEvents = events;
    dialog.ChestAnimation = body.AddComponent<engine::Animator>();
    dialog.ClosedChestSprite = closedSprite;
    dialog.OpenChestSprite = openSprite;
    dialog.CardStartPosition = Child(root, "CardStartPosition", kChestPosition);

    // A sibling of the chest body and not its child, so the tap area keeps its size and angle
    // while the body rocks, swells or grows from zero.
    engine::GameObject& open = Child(root, "OpenButton", kChestPosition);
    dialog.Colliders.emplace_back(AddDialogCollider(open, kChestTapSize));
    open.AddComponent<shell::EventBasedSpriteButton>().m_OnClick = [handle] {
        if (D* owner = handle.Get()) owner->OpenChest();
    };
    // Turns a root position into one local to the button: -0.35 - 1.25 = -1.6 in y. As the
    // button's child, the hint disappears with it when the chest is opened.
    AddText(open, "Hint", kTapTextPosition - kChestPosition, 0.4f, engine::kFontBold,
            engine::Color::White(), Order::Text)
        .SetText(engine::Localization::Text(kTapKey));
    dialog.OpenButton = open;

    // The scale sits on this outer object and the centring shift on its child, so RowX and CardX
    // can both work in unscaled card units.
    engine::GameObject& row = Child(root, "Cards", kRowPosition, kRowScale);
    dialog.ItemsContainer = Child(row, "ItemsContainer", {});

    engine::GameObject& claim =
        AddLabelledButton(root, dialog, "ClaimButton", kGreenButtonSprite, kClaimPosition,
                          engine::Localization::Text(kClaimKey),
                          [handle] {
                              if (D* owner = handle.Get()) owner->ClaimRewards();
                          })
            .gameObject();
    dialog.ClaimButton = claim;
}

}  // namespace

// Other event names and unknown values are ignored. A particle system that is gone gives a null
// pointer and is passed over in the same way.
void PlimEventHandler::OnEvent(std::string_view name, std::string_view value) {
    if (name != kShowParticle) return;
    engine::ParticleSystem* particles = nullptr;
    if (value == "ChestFall") {
        particles = ChestFallParticleSystem.Get();
    } else if (value == "ChestBurst" || value == "ChestOpen2" || value == "ChestBurst2" ||
               value == "ChestBurst3") {
        particles = ChestOpenBurstParticleSystem.Get();
    }
    if (particles != nullptr) particles->Play();
}

// Makes one state per id. The names must be the same ids that the dialog later plays, so both have
// to come from the same ChestAnimationIds.
engine::AnimatorController ChestAnimatorController(const ChestAnimationIds& ids) {
    const auto state = [](const std::string& name, float length,
                          std::vector<engine::FloatKey> rotation) {
        engine::AnimatorState s{.name = name};
        s.clip.length = length;
        s.clip.rotation = std::move(rotation);
        return s;
    };
    engine::AnimatorController controller;
    // The first state is where it starts: still.
    controller.states.push_back(state(ids.OpenIdleAnimationId, 0.0f, {}));
    for (std::size_t i = 0; i < ids.IdleAnimationIds.size(); ++i) {
        // Each idle clip rocks a little differently: wider, or twice.
        const float tilt = 3.0f + static_cast<float>(i % 3);
        // Clips at odd indices get a second, weaker swing. Index 0 tilts by 3 and ends at 0.6
        // seconds; index 1 tilts by 4, then by 2.4, and ends at 1.0.
        const bool twice = i % 2 == 1;
        std::vector<engine::FloatKey> keys{{0.0f, 0.0f}, {0.2f, tilt}, {0.4f, -tilt}};
        if (twice) {
            keys.push_back({0.6f, tilt * 0.6f});
            keys.push_back({0.8f, -tilt * 0.6f});
        }
        // Brings the chest back upright 0.2 seconds after the last swing. The clip's length is
        // then read from this key, so it has to be added before the state is made.
        keys.push_back({keys.back().time + 0.2f, 0.0f});
        controller.states.push_back(state(ids.IdleAnimationIds[i], keys.back().time, keys));
    }
    const std::vector<engine::FloatKey> shake{{0.0f, 0.0f},  {0.06f, 7.0f},  {0.12f, -7.0f},
                                              {0.18f, 4.0f}, {0.24f, -2.0f}, {0.3f, 0.0f}};
    // The three opening states share one shake and differ by name alone. Their length of 0.3
    // matches the time of the last key.
    for (const std::string* open :
         {&ids.OpenAnimationId, &ids.Open2AnimationId, &ids.OpenLastAnimationId})
        controller.states.push_back(state(*open, 0.3f, shake));
    return controller;
}

// The first idle id has no number and the others count from 2: the prefix "StarChest_" gives
// "StarChest_idle_mobile", then "StarChest_idle_mobile2" up to "StarChest_idle_mobile5".
ChestAnimationIds ChestAnimationIdsWithPrefix(const std::string& prefix) {
    ChestAnimationIds ids;
    ids.IdleAnimationIds[0] = prefix + "idle_mobile";
    for (std::size_t i = 1; i < ids.IdleAnimationIds.size(); ++i)
        ids.IdleAnimationIds[i] = prefix + "idle_mobile" + std::to_string(i + 1);
    ids.OpenAnimationId = prefix + "open";
    ids.Open2AnimationId = prefix + "open2";
    ids.OpenLastAnimationId = prefix + "open_last";
    ids.OpenIdleAnimationId = prefix + "open_idle";
    return ids;
}

// Takes off the price and keeps the remainder, so further full sets are dropped too. With a price
// of 20, 27 stars leave 7, 47 leave 27 % 20 = 7, and 20 leave 0.
int StarsAfterStarChest(int stars, bool available) {
    if (!available) return 0;
    // Below 20 nothing is paid for: never negative.
    return std::max(0, stars - persistence::ChestHelper::StarChestCollectCount) %
           persistence::ChestHelper::StarChestCollectCount;
}

void PlimChestDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    itemList.clear();
    transform().SetPosition({0.0f, 0.0f, kZ});
    if (engine::GameObject* claim = ClaimButton.Get()) claim->SetActive(false);
    if (engine::GameObject* open = OpenButton.Get()) open->SetActive(true);
    if (engine::SpriteRenderer* backdrop = BackgroundSpriteRenderer.Get()) {
        const engine::Vec2 size = backdrop->Size();
        const float rootScale = transform().LocalScale().x;
        if (size.x > 0 && size.y > 0 && rootScale > 0) {
            // The larger ratio makes the picture cover the screen in both directions, and 1.02
            // adds a small margin. Dividing by the root's scale undoes what the backdrop inherits
            // from it: a cover of 1.5 under a root scaled to 0.5 gives 1.5 * 1.02 / 0.5 = 3.06.
            // The checks above keep zero out of the divisions.
            const float cover = std::max(shell::CameraHelper::Width() / size.x,
                                         shell::CameraHelper::Height() / size.y);
            backdrop->transform().SetLocalScale(cover * 1.02f / rootScale);
        }
    }
    // Has to be read before the in-animation sets the body's scale to zero. The drop, the swell
    // and the settling are all measured from this value.
    if (engine::GameObject* body = ChestBody.Get())
        ChestBodyScale = body->transform().LocalScale().x;
    // Virtual, so the star chest puts in its prefixed ids here. The controller is built from them,
    // which is why this comes first.
    UpdateAnimationIds();
    if (engine::Animator* chest = ChestAnimation.Get())
        chest->SetController(ChestAnimatorController(_ids));
}

// The first check keeps an opened chest from rocking, the second keeps a second idle routine from
// starting beside a running one.
void PlimChestDialog::OnChestFallComplete() {
    if (isOpened || isInIdleStatus) return;
    isInIdleStatus = true;
    _idleRoutine = StartRoutine(IdleCycle());
}

// Plays six clips over five ids, so the order is 0, 1, 2, 3, 4 and 0 again. The counter is a
// member and outlives the routine: a cycle started after a stop goes on from the count reached,
// and at six it goes straight to the still state.
engine::Routine PlimChestDialog::IdleCycle() {
    while (isInIdleStatus && idleAnimationCounter < kIdleClips) {
        const std::string& id =
            _ids.IdleAnimationIds[static_cast<std::size_t>(idleAnimationCounter) %
                                  _ids.IdleAnimationIds.size()];
        PlayChestAnimation(id);
        ++idleAnimationCounter;
        // Looked up anew in each round, since the animator may go away during a wait. Without one
        // the clip's wait is zero and the rest that follows still paces the loop.
        const engine::Animator* chest = ChestAnimation.Get();
        co_await engine::WaitSeconds{chest != nullptr ? chest->ClipLength(id) : 0.0f};
        co_await engine::WaitSeconds{engine::LooksRandom().Range(kIdleRestMin, kIdleRestMax)};
    }
    if (isInIdleStatus) PlayChestAnimation(_ids.OpenIdleAnimationId);
    isInIdleStatus = false;
    // Clears the id of the finished routine, so that StopIdle does not try to stop it.
    _idleRoutine = 0;
}

// Works at any time, also with no routine running. The exchange clears the stored id before the
// stop, so a repeated call finds nothing left to stop.
void PlimChestDialog::StopIdle() {
    isInIdleStatus = false;
    if (_idleRoutine != 0) StopRoutine(std::exchange(_idleRoutine, 0));
}

void PlimChestDialog::PlayChestAnimation(const std::string& id) {
    if (engine::Animator* chest = ChestAnimation.Get()) chest->Play(id);
}

void PlimChestDialog::PlayDialogInAnimation() {
    KillInAnimation();
    const engine::Handle<PlimChestDialog> me(this);
    _inAnimation = engine::MakeSequence();
    if (engine::SpriteRenderer* backdrop = BackgroundSpriteRenderer.Get())
        _inAnimation.Append(SpriteColorTween(*backdrop, {1, 1, 1, 1}, kBackgroundFadeSeconds));
    // No chest animation here: the chest drops in as the backdrop fades.
    if (engine::GameObject* body = ChestBody.Get()) {
        // Grows from nothing to the stored scale, a little past it and back, during the same half
        // second as the backdrop's fade.
        body->transform().SetLocalScale(0.0f);
        _inAnimation.Join(engine::ScaleTween(*body, ChestBodyScale, kBackgroundFadeSeconds)
                              .SetEase(engine::Ease::Back(engine::EaseMode::Out, 1.6f)));
    }
    _inAnimation
        .AppendCallback([me] {
            PlimChestDialog* dialog = me.Get();
            if (dialog == nullptr) return;
            // Touches are turned on here, after the drop, and before the idle clips start.
            dialog->EnableColliders();
            shell::AudioManager::Play(shell::AudioTag::ChestFly, shell::PlayMode::Frame);
            if (PlimEventHandler* events = dialog->ChestEvents.Get())
                events->OnEvent(PlimEventHandler::kShowParticle, "ChestFall");
            dialog->OnChestFallComplete();
        })
        .AppendInterval(0.2f);
    StartInAnimation();
}

// Stops the entrance, the idle clips and a pending opening first, so that they do not work against
// the closing tweens. The parts then leave in order: claim button, cards one after another, and
// last the chest with the backdrop.
engine::Sequence PlimChestDialog::PlayDialogOutAnimation() {
    KillInAnimation();
    StopOpening();
    DisableColliders();
    engine::Sequence out = engine::MakeSequence();
    if (engine::GameObject* claim = ClaimButton.Get())
        out.Insert(0.0f, engine::ScaleTween(*claim, 0.0f, 0.2f));
    int i = 0;
    for (const auto& handle : itemList) {
        PlimChestItem* card = handle.Get();
        if (card == nullptr) continue;
        // The index goes up for live cards alone, so a missing one leaves no gap. Three cards
        // start at 0.2, 0.3 and 0.4 seconds.
        const float at = 0.2f + 0.1f * static_cast<float>(i++);
        const engine::Ease ease = engine::Ease::Back(engine::EaseMode::In, 1.70158f);
        out.Insert(at, engine::ScaleTween(card->gameObject(), 0.0f, 0.2f).SetEase(ease));
        out.Insert(at, engine::LocalMoveYTween(card->gameObject(), -1.0f, 0.2f).SetEase(ease));
    }
    // Starts 0.1 seconds after the last card is gone: with three cards that card ends at 0.6, the
    // fade begins at 0.7 and the whole exit takes 1.0 second.
    const float fadeAt = 0.4f + 0.1f * static_cast<float>(i);
    if (engine::SpriteRenderer* backdrop = BackgroundSpriteRenderer.Get())
        out.Insert(fadeAt, SpriteColorTween(*backdrop, kClosedBackground, 0.3f));
    if (engine::GameObject* body = ChestBody.Get())
        out.Insert(fadeAt, engine::ScaleTween(*body, 0.0f, 0.3f));
    if (engine::GameObject* title = gameObject().FindChild("Title")) title->SetActive(false);
    out.SetEase(engine::AutoEaseType::Linear).BindTo(gameObject());
    return out;
}

// Does the same stopping as the animated exit, then hides the dialog at once.
void PlimChestDialog::PlayDialogOutFast() {
    KillInAnimation();
    StopOpening();
    DisableColliders();
    gameObject().SetActive(false);
}

// Killing the sequence during its half-second delay means ExecuteOpenChest does not run, so no
// reward is granted.
void PlimChestDialog::StopOpening() {
    StopIdle();
    // A chest left before it opened stays closed for the next visit.
    if (_open.IsActive()) _open.Kill();
    _open = {};
}

void PlimChestDialog::SetContent(std::function<void()> complete) {
    onComplete = std::move(complete);
}

// Both callbacks are run by ExecuteOpenChest, when the chest opens, and not by a tap on the claim
// button. The level chest runs both, in this order; the star chest runs the first one.
void PlimChestDialog::SetChestCallbacks(std::function<void()> onChestClaimed,
                                        std::function<void()> complete) {
    OnChestClaimed = std::move(onChestClaimed);
    SetContent(std::move(complete));
}

void PlimChestDialog::UpdateAnimationIds() {
    _ids = ChestAnimationIdsWithPrefix("");
}

void StarChestDialog::UpdateAnimationIds() {
    _ids = ChestAnimationIdsWithPrefix("StarChest_");
}

void PlimChestDialog::OpenChest() {
    if (isOpened) return;
    // Set before the delay, so a second tap during it cannot open the chest, and grant its
    // rewards, twice.
    isOpened = true;
    StopIdle();
    PlayChestAnimation(_ids.OpenAnimationId);
    if (engine::GameObject* open = OpenButton.Get()) open->SetActive(false);
    const engine::Handle<PlimChestDialog> me(this);
    _open = engine::MakeSequence();
    _open.AppendInterval(kOpenDelaySeconds)
        .AppendCallback([me] {
            PlimChestDialog* dialog = me.Get();
            if (dialog == nullptr) return;
            // Must come first in this callback: it fills RewardDictionary, which the lines below
            // count and show.
            dialog->ExecuteOpenChest();
            if (engine::SpriteRenderer* chest = dialog->ChestSprite.Get())
                chest->SetSprite(engine::LoadSprite(dialog->OpenChestSprite));
            if (PlimEventHandler* events = dialog->ChestEvents.Get())
                events->OnEvent(PlimEventHandler::kShowParticle, "ChestBurst");
            // Taken before ShowNextReward starts removing entries, since each card's place is
            // worked out from this total. Three rewards put the row at RowX(3) = -3, which brings
            // the middle card, at CardX(2) = 3, to the centre.
            dialog->totalRewardCount = static_cast<int>(dialog->RewardDictionary.size());
            if (engine::GameObject* container = dialog->ItemsContainer.Get()) {
                container->transform().SetLocalPosition(
                    {RowX(dialog->totalRewardCount), 0.0f, 0.0f});
            }
            dialog->ShowNextReward();
        })
        .BindTo(gameObject());
}

void PlimChestDialog::Grant(const persistence::ChestRewards& rewards) {
    for (const persistence::ChestReward& reward : rewards) {
        // A life reward refills the lives whatever its amount. If the refill fails, that is logged
        // and the remaining rewards are still granted.
        if (reward.type == InventoryItemType::Life) {
            if (!persistence::LifeStatusHelper::Instance().Refill())
                engine::LogError("chest: the lives refill was not stored");
        } else {
            persistence::InventoryHelper::Instance().AddItemAmount(reward.type, reward.amount);
        }
    }
}

void PlimChestDialog::ExecuteOpenChest() {
    const int won = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
    // Draws for the level after the highest one won: a player who has won level 9 gets the rewards
    // of level 10. They are granted before the first card appears, so the cards only display what
    // the player already has.
    RewardDictionary = persistence::ChestHelper::Instance().GetLevelChestRewardsForLevel(won + 1);
    Grant(RewardDictionary);
    if (OnChestClaimed) OnChestClaimed();
    if (onComplete) onComplete();
    persistence::AchievementUtils::RecordAchieveFinish(
        persistence::AchievementType::Type_Open_Chest, 1);
}

void StarChestDialog::ExecuteOpenChest() {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    const int stars = inventory.GetItemAmount(InventoryItemType::Stars);
    // Stars and availability are both read before the stock is written, so the new amount is
    // worked out from the untouched state.
    const bool available = persistence::ChestHelper::Instance().StarChestAvailable();
    // Has to come before Grant: this writes an absolute amount, and would overwrite any stars that
    // Grant had just added.
    inventory.SetItemAmount(InventoryItemType::Stars, StarsAfterStarChest(stars, available),
                            /*nonSynced=*/true);
    RewardDictionary = persistence::ChestHelper::Instance().GetStarChestRewards();
    Grant(RewardDictionary);
    if (OnChestClaimed) OnChestClaimed();
}

engine::Vec3 PlimChestDialog::CardStart() const {
    const engine::GameObject* container = ItemsContainer.Get();
    const engine::GameObject* start = CardStartPosition.Get();
    if (container == nullptr || start == nullptr) return {};
    // Turns the chest's world position into the container's units. With the row 2.8 below the
    // chest and a root scale of 1, y is 2.8 / 0.62, about 4.52. For three cards x is 1.86 / 0.62 =
    // 3, the middle card's place. It depends on the container's shift, so OpenChest sets that
    // before the first card.
    const engine::Vec3 at = start->transform().Position() - container->transform().Position();
    const float scale = container->transform().LossyScale().x;
    return scale > 0 ? engine::Vec3{at.x / scale, at.y / scale, 0.0f} : engine::Vec3{};
}

void PlimChestDialog::ShowNextReward() {
    // Reached after the last card has landed, or at once when nothing was drawn. The claim button
    // first appears here, so the player cannot claim while cards are still coming out.
    if (RewardDictionary.empty()) {
        if (engine::GameObject* claim = ClaimButton.Get()) {
            claim->SetActive(true);
            claim->transform().SetLocalScale(0.0f);
            engine::ScaleTween(*claim, 1.0f, kStep)
                .SetEase(engine::Ease::Back(engine::EaseMode::Out, 1.70158f))
                .BindTo(*claim);
        }
        return;
    }
    engine::GameObject* container = ItemsContainer.Get();
    if (container == nullptr) return;
    // A copy, because the entry is erased on the next line.
    const persistence::ChestReward reward = RewardDictionary.front();
    RewardDictionary.erase(RewardDictionary.begin());
    const int remaining = static_cast<int>(RewardDictionary.size());
    // Counts from 1, as CardX expects. With three rewards the first call leaves 2, so k is 1 and
    // the sorting layer below is 16; the next two cards get 18 and 20, so later cards have higher
    // layers.
    const int k = totalRewardCount - remaining;

    PlimChestItem& card = MakeChestCard(*container);
    engine::GameObject& object = card.gameObject();
    object.transform().SetLocalPosition(CardStart());
    object.transform().SetLocalScale(0.0f);
    card.SetContent(reward.type, reward.amount);
    card.BaseSortingLayer = 20 - 2 * remaining;
    itemList.emplace_back(card);

    const engine::Handle<PlimChestDialog> me(this);
    const engine::Handle<PlimChestItem> cardHandle(card);
    // These raw pointers serve only to build the sequence within this call. The callbacks that run
    // later use the handles.
    engine::GameObject* body = ChestBody.Get();
    engine::GameObject* back = card.BackFace.Get();
    engine::GameObject* front = card.FrontFace.Get();
    const engine::Ease outSine = engine::Ease(engine::AutoEaseType::SineOut);

    // The first card leaves with the chest's opening; the later ones shake it again.
    const std::string shake = remaining == 0 ? _ids.OpenLastAnimationId
                              : k > 1        ? _ids.Open2AnimationId
                                             : std::string();
    seq = engine::MakeSequence();
    seq.AppendInterval(kCardStartDelay).AppendCallback([cardHandle, me, shake, remaining] {
        shell::AudioManager::Play(shell::AudioTag::ChestCardFly, shell::PlayMode::Frame);
        if (PlimChestItem* c = cardHandle.Get()) c->transform().SetLocalScale(0.2f);
        PlimChestDialog* dialog = me.Get();
        // The shake is empty for the first of several cards. A lone card is also the last one, so
        // it does get the last shake and "ChestBurst3".
        if (dialog == nullptr || shake.empty()) return;
        dialog->PlayChestAnimation(shake);
        if (PlimEventHandler* events = dialog->ChestEvents.Get())
            events->OnEvent(PlimEventHandler::kShowParticle,
                            remaining == 0 ? "ChestBurst3" : "ChestBurst2");
    });
    // With all parts present a card takes 1.8 seconds: 0.3 waiting, 0.3 growing, 0.3 lifting while
    // the chest swells, 0.3 turning, 0.3 landing and 0.3 while the chest settles.
    seq.Append(engine::ScaleTween(object, 1.2f, kStep).SetEase(outSine));
    if (body != nullptr)
        seq.Append(engine::ScaleTween(*body, ChestBodyScale * kChestSwell, kStep).SetEase(outSine));
    seq.Join(engine::LocalMoveYTween(object, kCardLiftY, kStep).SetEase(outSine));
    // The turn: the back narrows to nothing, then the front widens from nothing.
    if (back != nullptr) seq.Append(engine::ScaleXTween(*back, 0.0f, kTurnStep));
    seq.AppendCallback([cardHandle] {
        shell::AudioManager::Play(shell::AudioTag::ChestCardTurn, shell::PlayMode::Frame);
        PlimChestItem* c = cardHandle.Get();
        if (c == nullptr) return;
        if (engine::GameObject* b = c->BackFace.Get()) b->SetActive(false);
        if (engine::GameObject* f = c->FrontFace.Get()) {
            f->SetActive(true);
            // Zero width at the moment of the swap keeps the front from showing in full before the
            // next tween widens it.
            f->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
        }
    });
    if (front != nullptr) seq.Append(engine::ScaleXTween(*front, 1.0f, kTurnStep));
    // The curve gives the share of the way from 1.2 to 1.0, so its peak of 1.1 goes slightly past
    // the target, to 0.98, before it settles on 1.0. The move beside it also brings the card down
    // from its lift to the row's line.
    seq.Append(engine::ScaleTween(object, 1.0f, kStep).SetEase(CurveEase(ScaleCurve)));
    seq.Join(engine::LocalMoveTween(object, {CardX(k), 0.0f, 0.0f}, kStep)
                 .SetEase(CurveEase(MoveCurve)));
    seq.AppendCallback([cardHandle] {
        shell::AudioManager::Play(shell::AudioTag::ChestCardLand, shell::PlayMode::Frame);
        if (PlimChestItem* c = cardHandle.Get()) c->Explode();
    });
    if (body != nullptr) seq.Append(engine::ScaleTween(*body, ChestBodyScale, kStep));
    seq.SetEase(engine::AutoEaseType::Linear).BindTo(gameObject()).OnComplete([me, cardHandle] {
        PlimChestDialog* dialog = me.Get();
        if (dialog == nullptr) return;
        // Cleared before the next call, which stores a new sequence in the same member.
        dialog->seq = {};
        if (PlimChestItem* c = cardHandle.Get()) c->BringToFront(false);
        dialog->ShowNextReward();
    });
}

// Grants nothing, as the rewards were stored when the chest opened. Colliders go off first, so a
// second tap cannot close the dialog again. The comparison is strict: a player whose highest won
// level is 20 sees no ad, at 21 one is asked for.
void PlimChestDialog::ClaimRewards() {
    DisableColliders();
    Close();
    if (persistence::LevelHelper::Instance().GetHighestLevelUserWon() > kInterstitialAfterLevel) {
        if (ads::AdsControl* ads = ads::AdsControl::Instance()) ads->ShowSkipableAds();
    }
}

const engine::Prefab& PlimChestDialogTemplate() {
    // A local static, made on the first call and shared by later ones, so the returned reference
    // stays valid.
    static const engine::Prefab kTemplate("PlimChestDialog", [](engine::GameObject& root) {
        BuildChestDialog<PlimChestDialog>(root, kLevelTitleKey, kLevelChestSprite,
                                          kLevelChestOpenSprite);
    });
    return kTemplate;
}

const engine::Prefab& StarChestDialogTemplate() {
    static const engine::Prefab kTemplate("StarChestDialog", [](engine::GameObject& root) {
        BuildChestDialog<StarChestDialog>(root, kStarTitleKey, kStarChestSprite,
                                          kStarChestOpenSprite);
    });
    return kTemplate;
}

namespace {
// The variable exists for its initializer, which registers both dialogs at start-up. The template
// functions are passed without being called.
[[maybe_unused]] const bool kRows = shell::DialogLibrary::Register({
    {shell::DialogName::PlimChestDialog, {.single = PlimChestDialogTemplate}},
    {shell::DialogName::StarChestDialog, {.single = StarChestDialogTemplate}},
});
}  // namespace

}  // namespace dialogs
