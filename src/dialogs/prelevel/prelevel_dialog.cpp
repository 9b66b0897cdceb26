/*
 * Shows a level's goals and booster toggles before play and, once closed, starts the level or
 * leads back to the map. The builder wires the objects and handles, SetContent fills them for one
 * level, and the clicks only record what kind of play was asked for. The real work happens in
 * OnDialogClosed, which reads that request, stores the chosen items in a static list and then
 * rebuilds the board or loads a scene. Booster stock is read from the inventory, and selection
 * itself spends nothing.
 */
#include "dialogs/prelevel/prelevel_dialog.h"

#include "board/builder/level_builder.h"
#include "board/core/goal_list.h"
#include "board/levelfile/level_file_reader.h"
#include "board/upward/board_upward.h"
#include "dialogs/goal_slots.h"
#include "dialogs/prelevel/prelevel_rules.h"
#include "dialogs/rewarded_video.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/once_data_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/util/int_extensions.h"

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using engine::Vec3;
using persistence::InventoryItemType;
using shell::VelmoraSceneManager;

constexpr std::string_view kLockSprite = "sprites/ui/booster_lock.svg";
constexpr std::string_view kCountBadgeSprite = "sprites/ui/booster_count.svg";

constexpr std::string_view kLevelKey = "Level";
constexpr std::string_view kGoalsKey = "Prelevel_Goals";
constexpr std::string_view kBoostersKey = "Prelevel_Boosters";
constexpr std::string_view kPlayKey = "Prelevel_Play";
constexpr std::string_view kFreeBoosterKey = "Prelevel_FreeBooster";

// The title position and size here hide the shared constants of the same names: names from a
// using-directive count as declared in an outer namespace, so the nearer ones win.
constexpr Vec3 kTitlePosition{0.0f, 3.66f};
constexpr float kTitleSize = 0.62f;
constexpr float kCaptionSize = 0.4f;
constexpr Vec3 kGoalsCaptionPosition{0.0f, 2.5f};
constexpr float kGoalsY = 1.35f;
constexpr Vec3 kGoalCountOffset{0.0f, -0.72f};
constexpr float kGoalCountSize = 0.4f;
constexpr Vec3 kBoostersCaptionPosition{0.0f, -0.1f};
constexpr float kBoostersY = -1.3f;
constexpr float kBoosterSpacing = 2.1f;
constexpr engine::Vec2 kBoosterSize{1.6f, 1.6f};
constexpr float kBoosterIconScale = 1.25f;
constexpr Vec3 kBadgeOffset{0.55f, -0.55f};
constexpr float kBadgeTextSize = 0.36f;
constexpr float kButtonsY = -3.3f;
constexpr float kButtonX = 1.75f;
constexpr Vec3 kFreeBadgePosition{-0.98f, 0.05f};
constexpr Vec3 kFreeLabelPosition{0.4f, 0.08f};
constexpr float kFreeLabelSize = 0.34f;

// The toggles' icons, in boosterTypes order.
constexpr std::array<std::string_view, 3> kBoosterIcons{"sprites/specials/rocket_horizontal_1.svg",
                                                        "sprites/specials/bomb_1.svg",
                                                        "sprites/specials/disco_ball_spin.svg"};

int Owned(InventoryItemType type) {
    return persistence::InventoryHelper::Instance().GetItemAmount(type);
}

// The open dialog's level is its own; this only points at the dialog that has one.
engine::Handle<PrelevelDialog>& Chooser() {
    // Outlives every dialog, so it has to be emptied by hand: a closing dialog does so, and so
    // does ResetStatics.
    static engine::Handle<PrelevelDialog> chooser;
    return chooser;
}

void AddBooster(engine::GameObject& root, PrelevelDialog& dialog, std::size_t index) {
    // Centres three toggles around zero: index 0 gives -2.1, index 1 gives 0 and index 2 gives
    // 2.1. The 1.0 is the middle index and has to change with the number of boosters.
    const float x = (static_cast<float>(index) - 1.0f) * kBoosterSpacing;
    engine::GameObject& object = Child(root, "Booster" + std::to_string(index), {x, kBoostersY});
    auto& booster = object.AddComponent<PrelevelDialogBooster>();
    booster.ButtonBack = AddSprite(object, PrelevelDialogBooster::ButtonDefault, Order::Button);
    auto& collider = AddDialogCollider(object, kBoosterSize);
    // The collider is kept in two places: the toggle disables it while locked, and the dialog's
    // list holds it with the other buttons' colliders.
    booster.Collider = collider;
    dialog.Colliders.emplace_back(collider);

    engine::GameObject& icon = Child(object, "Icon", {});
    icon.transform().SetLocalScale(kBoosterIconScale);
    // The index picks the icon here and the type in SetContent, so both arrays must keep the same
    // order.
    booster.Icon = AddSprite(icon, kBoosterIcons[index], Order::ButtonText);
    engine::GameObject& lock = Child(object, "Lock", {});
    booster.Lock = AddSprite(lock, kLockSprite, Order::ButtonText);

    engine::GameObject& badge = Child(object, "Badge", kBadgeOffset);
    (void)AddSprite(badge, kCountBadgeSprite, Order::ButtonText);
    // One order above the badge, because badge and number share the same spot and the number must
    // stay readable.
    booster.CountText = AddText(badge, "Count", {0.0f, 0.03f}, kBadgeTextSize, engine::kFontBold,
                                engine::Color::White(), static_cast<int>(Order::ButtonText) + 1);
    engine::GameObject& check = Child(object, "CheckBox", kBadgeOffset);
    (void)AddSprite(check, kCheckSprite, static_cast<int>(Order::ButtonText) + 1);
    // The check mark sits at the badge's offset and starts hidden; Select shows one of the two and
    // hides the other.
    booster.CheckBox = check;
    check.SetActive(false);

    auto& button = object.AddComponent<shell::EventBasedSpriteButton>();
    button.m_OnClick = [handle = engine::Handle<PrelevelDialogBooster>(booster)] {
        if (PrelevelDialogBooster* owner = handle.Get()) owner->SwitchBoosterStatus();
    };
    dialog.Boosters[index] = booster;
}

void AddGoalSlots(engine::GameObject& root, PrelevelDialog& dialog) {
    // The slots are made at x 0, inactive and without pictures. How many are needed, and where, is
    // known only once ShowGoals has read the level.
    for (std::size_t i = 0; i < PrelevelDialog::kMaxGoals; ++i) {
        engine::GameObject& slot = Child(root, "Goal" + std::to_string(i), {0.0f, kGoalsY});
        engine::GameObject& icon = Child(slot, "Icon", {});
        auto& sprite = icon.AddComponent<engine::SpriteRenderer>();
        sprite.SetSortingLayerId(UiLayer());
        sprite.SetSortingOrder(static_cast<int>(Order::Picture));
        dialog.GoalIcons[i] = sprite;
        dialog.GoalCounts[i] = AddText(slot, "Count", kGoalCountOffset, kGoalCountSize,
                                       engine::kFontBold, kMessageColor, Order::Text);
        dialog.Goals[i] = slot;
        slot.SetActive(false);
    }
}

void AddFreeBoosterButton(engine::GameObject& root, PrelevelDialog& dialog) {
    // Mirrors the play button: the same height, with x at -1.75 instead of 1.75.
    engine::GameObject& object = Child(root, "FreeBoosterButton", {-kButtonX, kButtonsY});
    (void)AddSprite(object, kVideoButtonSprite, Order::Button);
    dialog.Colliders.emplace_back(AddDialogCollider(object, kButtonSize));
    engine::GameObject& badge = Child(object, "Badge", kFreeBadgePosition);
    badge.transform().SetLocalScale(0.85f);
    (void)AddSprite(badge, kPlayBadgeSprite, Order::ButtonText);
    AddText(object, "Label", kFreeLabelPosition, kFreeLabelSize, engine::kFontBold,
            engine::Color::White(), Order::ButtonText)
        .SetText(engine::Localization::Text(kFreeBoosterKey));
    auto& button = object.AddComponent<shell::EventBasedSpriteButton>();
    // Goes through a handle like the other click actions here, so a dialog that no longer resolves
    // is not touched.
    button.m_OnClick = [handle = engine::Handle<PrelevelDialog>(dialog)] {
        if (PrelevelDialog* owner = handle.Get()) owner->OnFreeBoostPlayClick();
    };
}

void BuildPrelevelDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<PrelevelDialog>();
    AddCard(root, dialog, kTallCard);

    dialog.TitleLabel = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                                kTitleColor, Order::Text);
    AddText(root, "GoalsCaption", kGoalsCaptionPosition, kCaptionSize, engine::kFontBold,
            kMessageColor, Order::Text)
        .SetText(engine::Localization::Text(kGoalsKey));
    AddGoalSlots(root, dialog);
    AddText(root, "BoostersCaption", kBoostersCaptionPosition, kCaptionSize, engine::kFontBold,
            kMessageColor, Order::Text)
        .SetText(engine::Localization::Text(kBoostersKey));
    for (std::size_t i = 0; i < PrelevelDialog::boosterTypes.size(); ++i)
        AddBooster(root, dialog, i);

    // Shared by the play and close actions. Closing through the corner leaves the play request at
    // None, which OnDialogClosed takes as giving up the level.
    const engine::Handle<PrelevelDialog> handle(dialog);
    AddFreeBoosterButton(root, dialog);
    AddLabelledButton(root, dialog, "PlayButton", kGreenButtonSprite, {kButtonX, kButtonsY},
                      engine::Localization::Text(kPlayKey), [handle] {
                          if (PrelevelDialog* owner = handle.Get()) owner->OnPlayClick();
                      });
    AddCornerCloseButton(
        root, dialog,
        [handle] {
            if (PrelevelDialog* owner = handle.Get()) owner->Close();
        },
        kTallClosePosition);
}

[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::PrelevelDialog, {.single = PrelevelDialogTemplate});

}  // namespace

// --- the toggle

void PrelevelDialogBooster::Init(InventoryItemType boosterType, bool isLocked) {
    type = boosterType;
    locked = isLocked;
    // The amount is a copy taken now; after this only AfterPurchase refreshes it.
    count = Owned(type);
    if (engine::GameObject* check = CheckBox.Get()) check->SetActive(false);
    if (engine::SpriteRenderer* back = ButtonBack.Get())
        back->SetSprite(engine::LoadSprite(ButtonDefault));
    if (engine::SpriteRenderer* lock = Lock.Get()) lock->gameObject().SetActive(locked);
    if (engine::SpriteRenderer* icon = Icon.Get()) icon->gameObject().SetActive(!locked);
    // A locked toggle loses its collider, so taps do not reach it; SwitchBoosterStatus tests the
    // lock as well.
    if (engine::BoxCollider2D* collider = Collider.Get()) collider->SetEnabled(!locked);
    if (engine::TextLabel* text = CountText.Get()) {
        // The label's parent is the badge, so the number and its plate appear and vanish together.
        text->gameObject().Parent()->SetActive(!locked);
        // Whether this label is enabled doubles as the selection state: enabled means not
        // selected. An unlocked toggle therefore starts unselected.
        text->SetEnabled(!locked);
    }
    if (!locked) ShowCount();
}

// Selection has no field of its own; it is read from the count label, which Select disables. A
// locked toggle's label is disabled too, so the lock has to be tested first or it would count as
// selected.
bool PrelevelDialogBooster::IsSelected() const {
    const engine::TextLabel* text = CountText.Get();
    return !locked && text != nullptr && !text->Enabled();
}

// With nothing in stock a plus sign replaces the number, matching what a tap does then: it opens
// the purchase dialog.
void PrelevelDialogBooster::ShowCount() {
    if (engine::TextLabel* text = CountText.Get())
        text->SetText(count > 0 ? shell::IntExtensions::FormatInt(count) : "+");
}

// Setting the label's enabled flag is what changes the state that IsSelected reports. The badge,
// check mark and background only make it visible, so a change to one of them alone selects
// nothing.
void PrelevelDialogBooster::Select(bool selected) {
    if (engine::TextLabel* text = CountText.Get()) {
        text->SetEnabled(!selected);
        text->gameObject().Parent()->SetActive(!selected);
    }
    if (engine::GameObject* check = CheckBox.Get()) check->SetActive(selected);
    if (engine::SpriteRenderer* back = ButtonBack.Get())
        back->SetSprite(engine::LoadSprite(selected ? ButtonSelected : ButtonDefault));
}

// With stock, a tap flips the selection and leaves the inventory alone. Without stock it offers
// the item for sale, and the selection follows in AfterPurchase.
void PrelevelDialogBooster::SwitchBoosterStatus() {
    if (locked) return;
    if (count > 0) {
        Select(!IsSelected());
        return;
    }
    // The purchase finishes later, so the callback holds a handle to this toggle and does nothing
    // if it no longer resolves by then.
    ShowBuyResources(type, [handle = engine::Handle<PrelevelDialogBooster>(*this)](
                               InventoryItemType /*bought*/) {
        if (PrelevelDialogBooster* booster = handle.Get()) booster->AfterPurchase();
    });
}

// Reads the stock again before deciding. The test for a positive count matters: with zero,
// SwitchBoosterStatus would open the purchase dialog once more instead of selecting. The test for
// an existing selection keeps the flip from undoing it. If the count went from 0 to 3, the label
// gets the 3 and the toggle becomes selected.
void PrelevelDialogBooster::AfterPurchase() {
    count = Owned(type);
    ShowCount();
    if (count > 0 && !IsSelected()) {
        shell::AudioManager::Play(shell::AudioTag::UiClick, shell::PlayMode::Multiple);
        SwitchBoosterStatus();
    }
}

// --- the dialog

std::vector<board::ItemType>& PrelevelDialog::LatestSelectedItems() {
    // The list is static, so the choice is still there after the dialog has gone. It holds the
    // latest choice only, since each new dialog clears it.
    return _latestSelectedItems;
}

// Gives the level of the dialog that last received content, or -1 when none is open.
int PrelevelDialog::ChosenLevel() {
    const PrelevelDialog* open = Chooser().Get();
    return open != nullptr ? open->levelNo : -1;
}

void PrelevelDialog::ResetStatics() {
    Chooser() = {};
    _latestSelectedItems.clear();
}

// Drops the items chosen in an earlier dialog, so they cannot carry over into this one.
void PrelevelDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    LatestSelectedItems().clear();
}

void PrelevelDialog::PlayDialogInAnimation() {
    SimpleDialog::PlayDialogInAnimation();
    // The dialog's object may still be inactive when it plays in, so it is activated here.
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void PrelevelDialog::PlayedIn() {
    // Lowers the flag that GrantFirstBoostersIfDue may have raised, so it holds only until the
    // dialog has played in.
    shouldDisplayTutorial = false;
}

void PrelevelDialog::SetContent(int level, bool /*retry*/, std::function<void()> complete) {
    // Set first, because ShowGoals and GrantFirstBoostersIfDue both read the level from the field.
    levelNo = level;
    onComplete = std::move(complete);
    Chooser() = this;
    if (TitleLabel) {
        TitleLabel->SetText(engine::Localization::Text(kLevelKey) + " " +
                            shell::IntExtensions::FormatInt(level));
    }
    ShowGoals();
    // Has to come before the toggles are initialized: Init copies the owned amount, so a later
    // grant would leave them showing a plus sign instead of the new stock.
    GrantFirstBoostersIfDue();
    // The lock depends on the highest level won, not on the level being opened, and it applies to
    // all the toggles alike.
    const bool locked =
        prelevel::BoostersLocked(persistence::LevelHelper::Instance().GetHighestLevelUserWon());
    for (std::size_t i = 0; i < boosterTypes.size(); ++i) {
        if (PrelevelDialogBooster* booster = Boosters[i].Get())
            booster->Init(boosterTypes[i], locked);
    }
}

// Goals come straight from the level file, as no board exists for this level here. A file that
// cannot be read gives an empty list, so the dialog still opens, with no goal to show.
void PrelevelDialog::ShowGoals() {
    const board::LevelReadResult file = board::ReadLevelFile(levelNo);
    const std::vector<board::Goal> goals =
        file.IsOk() ? board::MakeGoals(file.level->GoalList) : std::vector<board::Goal>{};
    LayOutGoalSlots(Goals, goals, kGoalSpacing, [this](std::size_t slot, const board::Goal& goal) {
        if (engine::SpriteRenderer* icon = GoalIcons[slot].Get()) ShowGoalIcon(*icon, goal);
        if (engine::TextLabel* text = GoalCounts[slot].Get())
            text->SetText(shell::IntExtensions::FormatInt(goal.Count()));
    });
}

void PrelevelDialog::GrantFirstBoostersIfDue() {
    if (!HasTutorialTemplate) return;
    persistence::OnceDataHelper& once = persistence::OnceDataHelper::Instance();
    // Owning a single one of the three types is enough to make this true, and the rule below takes
    // it into account.
    const bool ownsAny =
        std::ranges::any_of(boosterTypes, [](InventoryItemType type) { return Owned(type) > 0; });
    if (!prelevel::GrantsFirstBoosters(
            levelNo, persistence::LevelHelper::Instance().GetHighestLevelUserWon(), ownsAny,
            once.IsCompleted(kTutorialPrelevelKey), board::BoardTutorials::ForceShowTutorials)) {
        return;
    }
    // Reached only when the rule grants the boosters. The once-key is completed in the same pass
    // as the grant, so the next opening finds it set. After that each type gets the same amount.
    shouldDisplayTutorial = true;
    (void)once.CompleteKey(kTutorialPrelevelKey);
    for (const InventoryItemType type : boosterTypes) {
        (void)persistence::InventoryHelper::Instance().AddItemAmount(
            type, prelevel::kFirstBoostersAmount);
    }
}

bool PrelevelDialog::HasLife() const {
    return persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount > 0;
}

// The play request works as a latch: once set, further clicks on either play button are ignored
// while the dialog closes. Without a life it stays at None, so the player can get lives and press
// again.
void PrelevelDialog::OnPlayClick() {
    if (playRequested != PlayRequest::None) return;
    if (!HasLife()) {
        ShowOutOfLives(VelmoraSceneManager::CurrentScene() == shell::Scenes::GamePlay, {});
        return;
    }
    playRequested = PlayRequest::Selected;
    Close();
}

void PrelevelDialog::OnFreeBoostPlayClick() {
    if (playRequested != PlayRequest::None) return;
    if (!HasLife()) {
        ShowOutOfLives(VelmoraSceneManager::CurrentScene() == shell::Scenes::GamePlay, {});
        return;
    }
    // The video ends at some later time, so the reward callback cannot rely on this dialog still
    // being there and captures a handle.
    const engine::Handle<PrelevelDialog> me(this);
    const bool shown = ShowRewardedVideo(*this, [me] {
        PrelevelDialog* dialog = me.Get();
        // The request is tested again because the player may have started the level with the play
        // button in the meantime. The first request then stands and no free booster is given.
        if (dialog == nullptr || dialog->playRequested != PlayRequest::None) return;
        dialog->playRequested = PlayRequest::FreeBooster;
        dialog->Close();
    });
    // The dialog stays open with no request recorded, so the plain play button still works.
    if (!shown) engine::LogWarning("pre-level: no ad control for the free booster");
}

// Turns the play request into the items to place. Despite being const it can change the inventory:
// the free-booster branch rolls a random item and adds one to its stock, so it must run once per
// play. In that branch selected toggles are ignored and the list holds just the free item. With no
// request the list is empty.
std::vector<board::ItemType> PrelevelDialog::ChosenItems() const {
    std::vector<board::ItemType> items;
    if (playRequested == PlayRequest::Selected) {
        for (const auto& handle : Boosters) {
            const PrelevelDialogBooster* booster = handle.Get();
            if (booster == nullptr || !booster->IsSelected()) continue;
            // A type without a matching board item is left out.
            if (const auto item = prelevel::ItemOf(booster->Type())) items.push_back(*item);
        }
    } else if (playRequested == PlayRequest::FreeBooster) {
        const board::ItemType item =
            prelevel::FreeBoostItem(engine::Random().Range(0, prelevel::kFreeRollRange));
        // The level start spends one of each item it places: the free one is given first.
        (void)persistence::InventoryHelper::Instance().AddItemAmount(prelevel::StockOf(item), 1);
        items.push_back(item);
    }
    return items;
}

void PrelevelDialog::OnDialogClosed() {
    // Clears the pointer only if it still names this dialog, since another one may have taken its
    // place by the time this one closes.
    if (Chooser().Get() == this) Chooser() = {};
    const bool inGameplay = VelmoraSceneManager::CurrentScene() == shell::Scenes::GamePlay;
    if (playRequested != PlayRequest::None) {
        // The items, the level number and the start type are all stored before the rebuild or
        // scene load below, so the starting level finds them in place.
        LatestSelectedItems() = ChosenItems();
        board::LevelBuilder::SetCurrentLevelNo(levelNo);
        board::LevelBuilder::SetLevelStartType(inGameplay ? board::LevelBuilder::LevelStart_TryAgain
                                                          : board::LevelBuilder::LevelStart_Map);
        // After a lost level the standing scene builds the board again; no scene load.
        board::LevelBuilder* live =
            inGameplay ? engine::Engine::Current().FindObjectOfType<board::LevelBuilder>()
                       : nullptr;
        // Rebuilding in place needs a live builder that already stands at this level. After losing
        // level 12, a retry of 12 rebuilds; a choice of 13 goes through a scene load.
        if (live != nullptr && live->LevelNo() == levelNo) {
            live->SceneReloadedSetups();
        } else {
            VelmoraSceneManager::Load(shell::Scenes::GamePlay);
        }
    } else {
        // Closed without playing: the start type goes back to the map's, and the list is emptied
        // so no items are left for a later start.
        board::LevelBuilder::SetLevelStartType(board::LevelBuilder::LevelStart_Map);
        LatestSelectedItems().clear();
        // On the map the dialog just disappears; from another scene the player is taken back.
        if (VelmoraSceneManager::CurrentScene() != shell::Scenes::Map)
            VelmoraSceneManager::Load(VelmoraSceneManager::MapRoad());
    }
    // Runs last, after the next scene or rebuild has been requested. The exchange empties the
    // member first, so the callback cannot run a second time.
    shell::RunCloseAction(*this, std::exchange(onComplete, {}));
}

// The builder is handed to a static made at the first call, and each later call returns that same
// prefab.
const engine::Prefab& PrelevelDialogTemplate() {
    static const engine::Prefab kTemplate("PrelevelDialog", BuildPrelevelDialog);
    return kTemplate;
}

// Shows the dialog and fills it before returning, also when it is told to wait for the active one
// to close. If no dialog comes back, the callback is dropped without being run and the caller gets
// null, so anything that must go on has to check the result.
PrelevelDialog* ShowPrelevelDialog(int levelNo, bool afterActiveIsClosed,
                                   std::function<void()> onComplete) {
    (void)shell::DialogLibrary::Ensure();
    auto* dialog = shell::DialogManager::Instance().ShowDialog<PrelevelDialog>(
        shell::DialogName::PrelevelDialog, {.showAfterActiveIsClosed = afterActiveIsClosed});
    if (dialog == nullptr) {
        engine::LogError("pre-level: no dialog for level ", levelNo);
        return nullptr;
    }
    dialog->SetContent(levelNo, false, std::move(onComplete));
    return dialog;
}

}  // namespace dialogs
