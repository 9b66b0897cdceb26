/*
 * Presents a won level, pays its coins and moves on to the next scene. Win saves the result once,
 * fills the title, score and goals, and starts the star animation; the record it keeps later tells
 * OnDialogClosed which scene to load. Both buttons pay first and then close, and closing pays the
 * basic amount if neither did, with one flag keeping the payout single. The star animation is a
 * main sequence with one nested pop per star, kept in members so that the buttons can speed it up
 * and OnDestroy can stop it.
 */
#include "dialogs/win/win_dialog.h"

#include "ads/ads_control.h"
#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "board/core/tap_blocks.h"
#include "board/panel/image_library.h"
#include "board/score/score_manager.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "persistence/player/inventory_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/text_effects/star_slider.h"
#include "shell/text_effects/text_wave_scale.h"
#include "shell/text_effects/tween_extensions.h"
#include "shell/util/int_extensions.h"

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

using engine::Vec3;

constexpr std::string_view kLevelTerm = "Level";
constexpr std::string_view kScoreTerm = "Score";

// One star's flight in local coordinates: it appears at start, drops to first, where the sound
// plays, and bounces to second, where it rests.
struct StarPath {
    Vec3 start;
    Vec3 first;
    Vec3 second;
    shell::AudioTag sound;
};
constexpr std::array<StarPath, WinDialog::kStarCount> kStarPaths{{
    {{-1.76f, 8.55f, 0.0f},
     {0.014f, -0.154f, 0.0f},
     {0.0f, -0.015f, 0.0f},
     shell::AudioTag::UiPopupStar1},
    {{0.0f, 8.69f, 0.0f}, {0.0f, -0.089f, 0.0f}, {0.0f, 0.0f, 0.0f}, shell::AudioTag::UiPopupStar2},
    {{2.37f, 8.4f, 0.0f},
     {-0.056f, -0.121f, 0.0f},
     {0.009f, -0.023f, 0.0f},
     shell::AudioTag::UiPopupStar3},
}};

constexpr float kLeadInSeconds = 0.2f;
// Star i begins at 0.6 + 0.3 i seconds, so at 0.6, 0.9 and 1.2. A pop lasts 0.3 + 0.08 + 0.06 =
// 0.44 seconds, longer than the spacing, so each star is still bouncing when the next one starts
// to drop.
constexpr float kFirstStarAt = 0.6f;
constexpr float kStarSpacingSeconds = 0.3f;
constexpr float kStartScale = 5.0f;
constexpr float kDropSeconds = 0.3f;
constexpr float kLandScale = 0.9f;
constexpr float kBounceSeconds = 0.08f;
constexpr float kBounceScale = 1.05f;
constexpr float kSettleSeconds = 0.06f;
// Counted from the start of the pop and equal to kDropSeconds, so the burst appears as the star
// lands; change the two together.
constexpr float kParticleAt = 0.3f;
constexpr float kParticleSeconds = 0.55f;
constexpr float kParticleScale = 2.6f;
constexpr float kGoalSpacing = 1.2f;

}  // namespace

void WinDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    board::IncreaseBoosterTapBlock();
    // Stars start hidden, and only their own pop shows them. StartShines depends on this to tell
    // earned stars from the rest.
    for (const auto& star : Stars) {
        if (engine::GameObject* object = star.Get()) object->SetActive(false);
    }
    for (const auto& particle : StarParticles) {
        if (engine::GameObject* object = particle.Get()) object->SetActive(false);
    }
}

void WinDialog::PlayDialogInAnimation() {
    SimpleDialog::PlayDialogInAnimation();
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void WinDialog::PlayedIn() {
    if (shell::TextWaveScale* wave = TitleWave.Get()) wave->Animate();
}

// Takes a snapshot of the level and the current score, so the rest of the dialog works without the
// board.
void WinDialog::Win(board::Level& level) {
    Win(WonLevel{.levelNo = level.LevelNo,
                 .score = board::ScoreManager::Score(),
                 .stars = level.Stars,
                 .movesLeftBeforeWin = level.MovesLeftBeforeWin,
                 .goals = level.Goals});
}

void WinDialog::Win(const WonLevel& level) {
    // A second call would record the win again and start another star sequence over the first.
    if (_won) return;
    _won = true;
    _levelNo = level.levelNo;
    PrepareGoals(level.goals);
    // Kept for the whole life of the dialog: its stars drive the animation, and its highest level
    // decides on the interstitial here and on the scene at closing.
    _record = RecordWin(level.levelNo, level.score, level.stars, level.movesLeftBeforeWin);
    if (TitleLabel)
        TitleLabel->SetText(engine::Localization::Text(kLevelTerm) + " " +
                            shell::IntExtensions::FormatInt(level.levelNo));
    if (ScoreText)
        ScoreText->SetMarkup(ScoreMarkup(engine::Localization::Text(kScoreTerm), level.score));
    PlayStarSequence(_record.stars);
    if (WantsInterstitialAfterWin(_record.highestLevelWon, _record.movedToNextLevel)) {
        if (ads::AdsControl* control = ads::AdsControl::Instance()) control->ShowSkipableAds();
    }
}

void WinDialog::PrepareGoals(std::span<const board::Goal> goals) {
    // Goals beyond the available slots are left out; with fewer goals the spare slots are hidden
    // below.
    const int count = static_cast<int>(std::min<std::size_t>(goals.size(), kGoalSlotCount));
    board::ImageLibrary* library = board::ImageLibrary::Instance();
    for (int i = 0; i < kGoalSlotCount; ++i) {
        engine::GameObject* slot = Goals[static_cast<std::size_t>(i)].Get();
        if (slot == nullptr) continue;
        slot->SetActive(i < count);
        if (i >= count) continue;
        const board::ItemType type = goals[static_cast<std::size_t>(i)].Type();
        if (engine::SpriteRenderer* icon = GoalIcons[static_cast<std::size_t>(i)].Get()) {
            if (library != nullptr) {
                // Without a library or a matching sprite the icon keeps the picture it has, but
                // its scale is still set for the goal's type.
                if (auto sprite = library->GetGoalSpriteByItemType(type)) icon->SetSprite(*sprite);
            }
            icon->transform().SetLocalScale(board::ImageLibrary::GoalImageScale(type));
        }
        Vec3 position = slot->transform().LocalPosition();
        // Centres the row on x = 0: one goal sits at 0, two at -0.6 and 0.6, three at -1.2, 0 and
        // 1.2. Only x changes, so the slot keeps its height and depth.
        position.x = static_cast<float>(count - 1) * -(kGoalSpacing / 2.0f) +
                     static_cast<float>(i) * kGoalSpacing;
        slot->transform().SetLocalPosition(position);
    }
}

// --- the star sequence

void WinDialog::PlayStarSequence(int stars) {
    // The callbacks run later, so they hold a handle and do nothing once the dialog is gone.
    const engine::Handle<WinDialog> self(this);
    winSequence = engine::MakeSequence();
    winSequence.AppendInterval(kLeadInSeconds);
    // More stars than kStarCount are cut off. With none, no pop is added, but the sequence still
    // runs and completes.
    for (int i = 0; i < std::min(stars, kStarCount); ++i) {
        engine::Sequence pop = StarPop(i);
        // A second reference to the nested pop, so that OnDestroy can stop it individually.
        sequences.push_back(pop);
        // Insert takes an absolute time, which lets neighbouring pops overlap; appending would
        // play them one after another.
        winSequence.Insert(kFirstStarAt + kStarSpacingSeconds * static_cast<float>(i), pop);
    }
    winSequence.AppendInterval(kLeadInSeconds)
        .AppendCallback([self] {
            if (WinDialog* dialog = self.Get()) dialog->StartShines();
        })
        .BindTo(gameObject())
        .OnComplete([self] {
            // Dropping the finished sequences makes a later SpeedUpStarSequence or OnDestroy find
            // nothing active.
            if (WinDialog* dialog = self.Get()) {
                dialog->winSequence = {};
                dialog->sequences.clear();
            }
        });
}

// Builds one star's pop: scale 5 down to 0.9 during the drop, up to 1.05 in the bounce, then 1 to
// settle. Each move is joined to the scale tween before it, so the two run together.
engine::Sequence WinDialog::StarPop(int index) {
    const StarPath& path = kStarPaths[static_cast<std::size_t>(index)];
    engine::GameObject& star = *Stars[static_cast<std::size_t>(index)].Get();
    const engine::Handle<engine::GameObject> starHandle(star);
    const engine::Handle<engine::GameObject> particle =
        StarParticles[static_cast<std::size_t>(index)];
    engine::Sequence pop = engine::MakeSequence();
    // The starting pose is set when the pop begins, not while it is being built, so the star stays
    // hidden until its turn and then appears large and already in place for the drop.
    pop.AppendCallback([starHandle, path] {
           if (engine::GameObject* object = starHandle.Get()) {
               object->transform().SetLocalScale(kStartScale);
               object->transform().SetLocalPosition(path.start);
               object->SetActive(true);
           }
       })
        .Append(engine::ScaleTween(star, kLandScale, kDropSeconds)
                    .SetEase(engine::AutoEaseType::CubeIn))
        .Join(engine::LocalMoveTween(star, path.first, kDropSeconds)
                  .SetEase(engine::AutoEaseType::CubeIn))
        .AppendCallback(
            [sound = path.sound] { shell::AudioManager::Play(sound, shell::PlayMode::Frame); })
        .Append(engine::ScaleTween(star, kBounceScale, kBounceSeconds)
                    .SetEase(engine::AutoEaseType::Linear))
        .Join(engine::LocalMoveTween(star, path.second, kBounceSeconds)
                  .SetEase(engine::AutoEaseType::Linear))
        .Append(
            engine::ScaleTween(star, 1.0f, kSettleSeconds).SetEase(engine::AutoEaseType::Linear))
        .InsertCallback(kParticleAt,
                        [particle] {
                            // The burst's tweens are started on their own and bound to the burst,
                            // not to the pop. They need 0.55 seconds while the pop has only 0.14
                            // left, so they go on after the star has settled.
                            engine::GameObject* burst = particle.Get();
                            if (burst == nullptr) return;
                            burst->SetActive(true);
                            burst->transform().SetLocalScale(0.2f);
                            (void)engine::ScaleTween(*burst, kParticleScale, kParticleSeconds)
                                .SetEase(engine::AutoEaseType::QuadOut)
                                .BindTo(*burst);
                            if (auto* sprite = burst->GetComponent<engine::SpriteRenderer>()) {
                                // Undoes an earlier fade, so that this one starts from full
                                // colour.
                                sprite->SetColor(engine::Color::White());
                                (void)shell::TweenExtensions::FadeImage(*sprite, 0.0f,
                                                                        kParticleSeconds)
                                    .SetEase(engine::AutoEaseType::QuadIn)
                                    .OnComplete([particle] {
                                        if (engine::GameObject* done = particle.Get())
                                            done->SetActive(false);
                                    });
                            }
                        })
        .BindTo(star);
    return pop;
}

void WinDialog::StartShines() {
    for (int i = 0; i < kStarCount; ++i) {
        engine::GameObject* star = Stars[static_cast<std::size_t>(i)].Get();
        shell::StarSlider* slider = StarSliders[static_cast<std::size_t>(i)].Get();
        // ActiveSelf picks out the earned stars: after a two-star win the third was never shown
        // and gets no shine.
        if (star == nullptr || slider == nullptr || !star->ActiveSelf()) continue;
        slider->SetOrder(i);
        slider->SetCanPlay(true);
    }
}

void WinDialog::SpeedUpStarSequence() {
    // Before Win, or once the stars have finished, there is nothing to speed up.
    if (!winSequence.IsActive()) return;
    _timeScale = kSpedUpTimeScale;
    winSequence.SetTimeScale(kSpedUpTimeScale);
}

// --- the two buttons

void WinDialog::GrantCoins(int coins) {
    // The first payout wins and later ones do nothing, whatever their amount. This lets
    // OnDialogClosed grant unconditionally.
    if (_coinsGranted) return;
    _coinsGranted = true;
    (void)persistence::InventoryHelper::Instance().AddItemAmount(
        persistence::InventoryItemType::Coins, coins);
}

void WinDialog::ContinueButton() {
    GrantCoins(kContinueCoins);
    SpeedUpStarSequence();
    Close();
}

void WinDialog::VideoClaimButton() {
    if (_coinsGranted) return;
    ads::AdsControl* control = ads::AdsControl::Instance();
    // The dialog stays open after the message, so the player can still take the continue coins.
    if (control == nullptr) {
        shell::DialogManager::Instance().OnShowGenericMessageDialog(
            false, std::string(ads::AdsControl::kNoVideoTitle),
            std::string(ads::AdsControl::kNoVideoMessage));
        return;
    }
    const engine::Handle<WinDialog> self(this);
    control->ShowRewardedAds(
        {},
        [self] {
            WinDialog* dialog = self.Get();
            // Checked again because the video takes time: the dialog may have closed meanwhile and
            // paid the continue coins.
            if (dialog == nullptr || dialog->_coinsGranted) return;
            // Must precede Close, or OnDialogClosed would pay the smaller grant first and block
            // this one.
            dialog->GrantCoins(kVideoCoins);
            dialog->SpeedUpStarSequence();
            dialog->Close();
        },
        {.requester = engine::Handle<engine::Object>(self.Get()), .closedWithoutReward = {}});
}

void WinDialog::OnDialogClosed() {
    // Every way out pays at least the continue coins: the back key closes without a button.
    GrantCoins(kContinueCoins);
    // The scene choice rests on the record that Win fills, so a dialog closed before any win
    // leaves the scene alone.
    if (!_won) return;
    const int highest = _record.highestLevelWon;
    // Level 2 is set up in LevelBuilder before the load below, so that the settings are in place
    // when the new scene starts.
    if (GoesStraightToLevelTwo(_levelNo, highest)) {
        board::LevelBuilder::SetShouldRemoveBackgroundImagesOnDestroy(false);
        board::LevelBuilder::SetCurrentLevelNo(2);
        board::LevelBuilder::SetLevelStartType(board::LevelBuilder::LevelStart_Auto);
    }
    shell::VelmoraSceneManager::Load(SceneAfterWin(_levelNo, highest));
}

void WinDialog::OnDestroy() {
    // Stops the pops and then the main sequence, so no step of theirs runs on after the dialog is
    // destroyed. After a normal finish the list is already empty.
    for (engine::Sequence& pop : sequences) {
        if (pop.IsActive()) pop.Kill();
    }
    sequences.clear();
    if (winSequence.IsActive()) winSequence.Kill();
    winSequence = {};
}

}  // namespace dialogs
