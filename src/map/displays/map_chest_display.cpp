/*
 * Drives the two chests on the map, the star chest and the level chest, each switching between a
 * collect look and an open look. State is read back from the persistence helpers and preferences
 * whenever a display refreshes, so Start, a resume from pause and a dialog callback all lead
 * through UpdateDisplay to SetState. Clicks show a dialog by name; the dialog gets callbacks or
 * info through a small interface and refreshes the display through a handle. The star chest also
 * keeps a held-back count, which lets its label climb as flying stars land.
 */
#include "map/displays/map_chest_display.h"

#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween_makers.h"
#include "map/displays/chest_callbacks.h"
#include "map/displays/chest_info.h"
#include "map/map_manager.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace map {
namespace {

// The chest dialogs live above the map: shown by name, they hear of their opener through
// ChestCallbacks.
void ShowChestDialog(shell::DialogName name, std::function<void()> onChestClaimed,
                     std::function<void()> onComplete) {
    // A dynamic_cast of null yields null, so a dialog that was not shown and one that does not
    // implement ChestCallbacks both end here without callbacks.
    auto* chest = dynamic_cast<ChestCallbacks*>(MapManager::ShowLibraryDialog(name));
    if (chest != nullptr)
        chest->SetChestCallbacks(std::move(onChestClaimed), std::move(onComplete));
}

constexpr int kStarTarget = persistence::ChestHelper::StarChestCollectCount;
constexpr int kChestEvery = 10;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

int StoredStars() {
    return persistence::InventoryHelper::Instance().GetItemAmount(
        persistence::InventoryItemType::Stars);
}

int HighestWon() {
    return persistence::LevelHelper::Instance().GetHighestLevelUserWon();
}

}  // namespace

// SetState clears CanBeAnimated while a chest is open, so an open chest still takes clicks but
// does not shrink when pressed.
void MapChestButton::ButtonDown() {
    if (CanBeClicked && CanBeAnimated) transform().SetLocalScale(kPressedScale);
}

// The scale is restored even when the click is not valid; otherwise a press that ends without a
// click would leave the button at 0.94.
void MapChestButton::ButtonUp(bool validClick) {
    if (CanBeAnimated) transform().SetLocalScale(1.0f);
    if (validClick && CanBeClicked) PerformAction();
}

// Without a handler the button stays silent too, as the sound comes after the check.
void MapChestButton::PerformAction() {
    if (!m_OnClick) return;
    shell::AudioManager::Play(shell::AudioTag::UiClick, shell::PlayMode::Multiple);
    m_OnClick();
}

// Stored values are read again on resume. For an open level chest this also restarts the glow,
// through SetState.
void MapChestDisplay::OnApplicationPause(bool paused) {
    if (!paused) UpdateDisplay();
}

// The glow scales this object, so it is stopped before the object goes away.
void MapChestDisplay::OnDestroy() {
    glow.Kill();
}

// The callback is moved out before it runs. It can then register a successor without having it
// wiped, and a nested call finds nothing to repeat.
void MapChestDisplay::OnClickOnce() {
    if (!clickOnceCallback) return;
    auto callback = std::exchange(clickOnceCallback, {});
    callback();
}

void MapChestDisplay::ChangeButtonDepth(float z) {
    if (MapChestButton* button = OpenButton.Get()) {
        engine::Vec3 at = button->transform().LocalPosition();
        at.z = z;
        button->transform().SetLocalPosition(at);
    }
}

// The change is relative and adds up over calls: raising by 100 must be matched by a call with
// -100 to get back.
void MapChestDisplay::IncreaseSortingOrder(int amount) {
    for (const auto& handle : SpriteRenderers) {
        if (engine::SpriteRenderer* sprite = handle.Get())
            sprite->SetSortingOrder(sprite->SortingOrder() + amount);
    }
    for (const auto& handle : TextRenderers) {
        if (engine::TextLabel* text = handle.Get())
            text->SetSortingOrder(text->SortingOrder() + amount);
    }
}

// Killing a pulse midway can leave the chest at any scale between 0.9 and 1, so the scale is reset
// first; the new pulse then starts from full size. Twelve half-cycles of 0.6 s last 7.2 s.
void MapChestDisplay::PlayGlowAnimation(bool play) {
    glow.Kill();
    transform().SetLocalScale(1.0f);
    if (!play) return;
    glow = engine::ScaleTween(gameObject(), {kGlowScale, kGlowScale, 1.0f}, kGlowSeconds)
               .SetEase(engine::AutoEaseType::SineOut)
               .SetLoops(kGlowLoops, engine::LoopType::Yoyo);
}

void MapChestDisplay::PlayOpenParticle() {
    if (engine::ParticleSystem* particle = OpenParticle.Get()) particle->Play();
}

void MapChestDisplay::ResetOpenAnimations() {
    glow.Kill();
    transform().SetLocalScale(1.0f);
}

void StarChestDisplay::Start() {
    if (!persistence::ChestHelper::Instance().StarChestAvailable()) {
        gameObject().SetActive(false);
        return;
    }
    currentStarCount = StoredStars();
    UpdateDisplay();
}

// A full chest stays in Collect while StarCollectCount is non-zero. With 20 stored and 3 waiting,
// the flight's last landing opens it, not this refresh.
void StarChestDisplay::UpdateDisplay() {
    currentStarCount = std::min(StoredStars(), kStarTarget);
    const bool waiting = persistence::ChestHelper::Instance().StarCollectCount != 0;
    SetState(currentStarCount != kStarTarget || waiting ? MapChestState::Collect
                                                        : MapChestState::Open);
}

// Opening drops whatever was still held back. Collect reads the stored stars again and shows them
// less tempCount, so a refresh during a flight does not reveal stars that have yet to land.
void StarChestDisplay::SetState(MapChestState state) {
    currentState = state;
    const bool open = state == MapChestState::Open;
    if (MapChestButton* button = OpenButton.Get()) button->CanBeAnimated = !open;
    SetActive(CollectContainer, !open);
    SetActive(CollectContent, !open);
    SetActive(OpenContent, open);
    if (open) {
        tempCount = 0;
        return;
    }
    currentStarCount = std::min(StoredStars(), kStarTarget);
    ShowCount(currentStarCount - tempCount);
    transform().SetLocalScale(1.0f);
}

void StarChestDisplay::ShowCount(int shown) {
    if (engine::TextLabel* text = CollectedStarCount.Get())
        text->SetText(shell::IntExtensions::FormatInt(shown) + "/" +
                      shell::IntExtensions::FormatInt(kStarTarget));
}

// Replaces the held-back number rather than adding to it. The k stars must already be part of
// currentStarCount: with 12 stored and k = 3 the label shows 9, and three landings take it to 12.
void StarChestDisplay::DecreaseStarCount(int k) {
    tempCount = k;
    ShowCount(currentStarCount - k);
}

void StarChestDisplay::IncreaseStarCount(bool last) {
    tempCount -= 1;
    // The cap matters when more stars land than were held back: at 20 stars with tempCount at -1
    // the sum is 21, and the label still reads 20.
    const int shown = std::min(currentStarCount - tempCount, kStarTarget);
    ShowCount(shown);
    if (engine::ParticleSystem* hit = StarHitParticle.Get()) {
        hit->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        hit->Play();
    }
    // Stars without a flier are counted in back to back, so an earlier punch may still be running.
    // It is ended first so that two punches do not drive the same scale.
    punch.Kill(true);
    punch = engine::PunchScaleTween(gameObject(), {-0.03f, -0.03f, 0.0f}, 0.15f, 2, 1.0f);
    // Both conditions are needed: a last star that brings the count to 15 leaves the chest in
    // Collect, and a full count waits for the last landing.
    if (last && shown == kStarTarget) {
        SetState(MapChestState::Open);
        PlayOpenParticle();
    }
}

// UpdateDisplay redraws the label in Collect, taking tempCount off again; in Open the capped count
// written here stays in the label.
void StarChestDisplay::IncreaseUpdateStarCount() {
    currentStarCount = StoredStars();
    ShowCount(std::min(currentStarCount, kStarTarget));
    UpdateDisplay();
}

// The stored stars decide which dialog appears, not currentState, so a full count opens the chest
// even while the display still shows Collect.
void StarChestDisplay::OnClick() {
    OnClickOnce();
    currentStarCount = StoredStars();
    if (currentStarCount < kStarTarget) {
        if (auto* info = dynamic_cast<ChestInfo*>(
                MapManager::ShowLibraryDialog(shell::DialogName::StarChestInfoDialog)))
            info->SetStarChestTargetCount(kStarTarget);
        return;
    }
    // The dialog may outlive this display, so its callback holds a handle and not a raw this. The
    // second callback is passed empty, which implementers of ChestCallbacks have to allow for.
    const engine::Handle<StarChestDisplay> self(this);
    ShowChestDialog(shell::DialogName::StarChestDialog,
                    [self] {
                        if (StarChestDisplay* display = self.Get()) display->UpdateDisplay();
                    },
                    {});
    tempCount = 0;
}

// Integer division rounds to multiples of ten. With nextLevel 13 and claimed 10 the result is 20;
// nextLevel 20 is itself a chest level and stays 20. Once claimed has reached nextLevel the chest
// after it is taken: claimed 20 with nextLevel 20 gives 30.
int NextChestLevel(int nextLevel, int claimed) {
    if (claimed >= nextLevel) return (claimed + kChestEvery) / kChestEvery * kChestEvery;
    if (nextLevel % kChestEvery == 0) return nextLevel;
    return nextLevel / kChestEvery * kChestEvery + kChestEvery;
}

void PlimChestDisplay::Start() {
    UpdateDisplayWithGlowAnimation(false);
}

// The stored key is what keeps a chest open across refreshes and restarts until it is tapped. A
// due chest opens for the first time when animateWithParticle is true; a plain refresh without the
// key shows the collect look even if a chest is due.
void PlimChestDisplay::UpdateDisplayWithGlowAnimation(bool animateWithParticle) {
    engine::Preferences& preferences = engine::Preferences::Instance();
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    if (preferences.HasKey(kOpenNotClickedKey)) {
        SetState(MapChestState::Open);
        return;
    }
    if (animateWithParticle && chests.UserHasPlimChest()) {
        // Stored before the open look is shown, so the next refresh takes the first branch and
        // does not repeat the burst.
        preferences.SetInt(kOpenNotClickedKey, 1);
        (void)preferences.Save();
        SetState(MapChestState::Open);
        PlayOpenParticle();
        return;
    }
    currentChestLevel = NextChestLevel(HighestWon() + 1, chests.GetCurrentGiftBoxLevel());
    if (engine::TextLabel* text = level.Get())
        text->SetText(engine::Localization::Text(kLevelKey) + " " +
                      shell::IntExtensions::FormatInt(currentChestLevel));
    SetState(MapChestState::Collect);
}

// PlayGlowAnimation runs for both states: Collect uses it to stop a running glow and return to
// full size.
void PlimChestDisplay::SetState(MapChestState state) {
    currentState = state;
    const bool open = state == MapChestState::Open;
    if (MapChestButton* button = OpenButton.Get()) button->CanBeAnimated = !open;
    SetActive(OpenContent, open);
    SetActive(CollectContainer, !open);
    PlayGlowAnimation(open);
}

void PlimChestDisplay::OnClick() {
    OnClickOnce();
    engine::Preferences& preferences = engine::Preferences::Instance();
    // With the key gone, the UpdateDisplay passed below as the dialog's completion can move on to
    // the next chest level instead of reopening this one.
    preferences.DeleteKey(kOpenNotClickedKey);
    (void)preferences.Save();
    // The look on screen decides here: a missing or inactive OpenContent leads to the info dialog.
    const engine::GameObject* open = OpenContent.Get();
    if (open == nullptr || !open->ActiveSelf()) {
        if (auto* info = dynamic_cast<ChestInfo*>(
                MapManager::ShowLibraryDialog(shell::DialogName::ChestInfoDialog)))
            info->SetPlimChestLevel(currentChestLevel);
        return;
    }
    // Claiming comes first and completion second, so UpdateDisplay computes the next level from
    // the record as the claim left it.
    const engine::Handle<PlimChestDisplay> self(this);
    ShowChestDialog(
        shell::DialogName::PlimChestDialog,
        [self] {
            if (PlimChestDisplay* display = self.Get()) display->ClaimCallback();
        },
        [self] {
            if (PlimChestDisplay* display = self.Get()) display->UpdateDisplay();
        });
}

void PlimChestDisplay::ClaimCallback() {
    persistence::ChestHelper::Instance().UpdateLevelPlimChestId();
}

}  // namespace map
