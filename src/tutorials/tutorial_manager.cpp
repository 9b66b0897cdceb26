/*
 * Hosts one running tutorial: it builds the dim, panel, arrow and hand, decides which taps count,
 * and passes the accepted ones on as steps. Awake builds the parts and closes the tap gate, Init
 * hands over the tutorial, and Start runs its first step, so they must come in that order. The
 * steps then call back into the show and hide methods here. Whatever is borrowed from the board,
 * the goals or the booster bar is recorded in a lift list, and RemoveSelf gives it back before the
 * manager is destroyed.
 */
#include "tutorials/tutorial_manager.h"

#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/tap_listener.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/panel/velmora_top_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_runner.h"
#include "engine/util/log.h"
#include "items/boosters/booster_manager.h"
#include "items/boosters/booster_use_panel.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/once_data_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "tutorials/tutorial_animation_events.h"
#include "tutorials/tutorial_art.h"
#include "tutorials/tutorial_base.h"
#include "tutorials/tutorial_schedule.h"

#include <algorithm>
#include <cmath>

namespace tutorials {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr std::string_view kSpriteButtonTag = shell::SpriteButtonListener::kSpriteButtonTag;
constexpr std::string_view kDialogButtonTag = shell::SpriteButtonListener::kDialogSpriteButtonTag;
constexpr float kDimDepth = -0.1f;
// A little past the view's edges, so a rounding pixel never shows the board undimmed.
constexpr float kDimOverscan = 1.05f;
constexpr float kArrowShadowOffset = 0.097f;
constexpr float kScreenMargin = 0.1f;
constexpr float kPanelLiftUnits = 0.3f;
// The booster button's parts sit this far above the bar's own orders while highlighted.
constexpr int kBoosterFrontOrder = 1000;

// Registers the layer when no one has yet, so the id can be used whichever code asks first.
int DialogsLayer() {
    engine::SortingLayers& layers = engine::SortingLayers::Instance();
    if (const std::optional<int> id = layers.IdOf(TutorialManager::kDialogsLayer)) return *id;
    return layers.Register(TutorialManager::kDialogsLayer);
}

void SetColliderTag(items::BoosterManager::Slot& slot, std::string_view tag) {
    if (engine::BoxCollider2D* collider = slot.Collider.Get())
        collider->gameObject().SetTag(std::string(tag));
}

// None when there is no booster bar. An id out of range is pulled to the nearest slot instead of
// failing: -1 gives slot 0, and kBoosterButtonCount gives the last one.
items::BoosterManager::Slot* SlotOf(int boosterId) {
    items::BoosterManager* boosters = items::BoosterManager::Instance();
    if (boosters == nullptr) return nullptr;
    const int id = std::clamp(boosterId, 0, kBoosterButtonCount - 1);
    return &boosters->Slots[static_cast<std::size_t>(id)];
}

}  // namespace

// Shared by all managers: Awake sets it, and RemoveSelf, OnDestroy and ResetStatics clear it.
bool TutorialManager::_tutorialActive = false;

bool TutorialManager::ShowBoosterPanel() {
    return items::BoosterUseBackgroundPanel::ShowBoosterPanel;
}

void TutorialManager::SetShowBoosterPanel(bool show) {
    items::BoosterUseBackgroundPanel::ShowBoosterPanel = show;
}

bool TutorialManager::ForceShowTutorials() {
    return board::BoardTutorials::ForceShowTutorials;
}

void TutorialManager::SetForceShowTutorials(bool force) {
    board::BoardTutorials::ForceShowTutorials = force;
}

// While tutorials are forced this answers false whatever is stored, so GetTutorialForLevel looks
// at the force flag itself before it asks here.
bool TutorialManager::IsNotCompleted(std::string_view onceKey) {
    if (board::BoardTutorials::ForceShowTutorials) return false;
    return !persistence::OnceDataHelper::Instance().IsCompleted(onceKey);
}

// Null means that the level plays without a tutorial. A row with no once key shows each time; a
// row with one needs the key to be open and, if it asks for boosters, enough hammers in the
// inventory. With boostersNeeded at 3, for instance, 2 hammers give null and 3 give the tutorial.
// Forcing skips both tests.
std::unique_ptr<TutorialBase> TutorialManager::GetTutorialForLevel(int level) {
    const TutorialRow* row = TutorialRowOf(level);
    if (row == nullptr) return nullptr;
    if (!row->onceKey.empty() && !board::BoardTutorials::ForceShowTutorials) {
        if (!IsNotCompleted(row->onceKey)) return nullptr;
        if (row->boostersNeeded > 0 &&
            persistence::InventoryHelper::Instance().GetItemAmount(
                persistence::InventoryItemType::Hammer) < row->boostersNeeded) {
            return nullptr;
        }
    }
    return MakeTutorial(*row);
}

void TutorialManager::ResetStatics() {
    _tutorialActive = false;
    board::BoardTutorials::ForceShowTutorials = false;
    SetShowBoosterPanel(true);
    LiveInstance::ResetSelf();
}

TutorialManager::TutorialManager() = default;
// Defaulted here, where TutorialBase is a complete type, as unique_ptr needs in order to delete
// it.
TutorialManager::~TutorialManager() = default;

// The layer ids come first because BuildParts puts the parts on them, and hiding the finger and
// the background needs the handles that BuildParts fills. Once registered with the tap listener,
// CanClick refuses every cell until Init has brought a tutorial.
void TutorialManager::Awake() {
    _dialogLayerId = DialogsLayer();
    _uiLayerId = engine::SortingLayers::Instance().NameToId(engine::SortingLayers::kUi);
    BuildParts();
    if (board::TapListener* taps = board::TapListener::Instance()) taps->RegisterTutorial(this);
    _tutorialActive = true;
    HideFingerAnimation();
    if (engine::BoxCollider2D* background = BackgroundCollider.Get()) background->SetEnabled(false);
    BecomeInstance();
}

void TutorialManager::BuildParts() {
    // The callbacks hold a handle and not `this`, so a click that comes after the manager has gone
    // does nothing.
    const engine::Handle<TutorialManager> self(*this);
    TutorialParts parts = BuildTutorialParts(
        gameObject(), _dialogLayerId,
        [self] {
            if (TutorialManager* manager = self.Get()) manager->ContinueClicked();
        },
        [self] {
            if (TutorialManager* manager = self.Get()) manager->BackgroundClicked();
        });
    DialogPanel = parts.dialogPanel;
    ButtonPanel = parts.buttonPanel;
    TutorialText = parts.text;
    BottomFillSpriteRenderer = parts.bottomFill;
    BackImage = parts.backImage;
    Arrow = parts.arrow;
    ArrowShadow = parts.arrowShadow;
    FingerAnimationContainer = parts.finger;
    if (GameObject* finger = parts.finger.Get()) {
        if (auto* events = finger->GetComponentInChildren<TutorialAnimationEvents>())
            FingerAnimator = *events;
    }
    BackgroundCollider = parts.backgroundCollider;
    TutorialBearCircle = parts.mascot;
}

// Takes ownership of the tutorial. It must come before Start, which is what runs the first step.
// Without a tutorial the manager removes itself straight away, and the gates that Awake closed
// open again.
void TutorialManager::Init(board::LevelBuilder& builder, std::unique_ptr<TutorialBase> tutorial) {
    _levelBuilder = builder;
    if (tutorial == nullptr) {
        RemoveSelf();
        return;
    }
    _currentTutorial = std::move(tutorial);
    _currentTutorial->Init(*this);
}

void TutorialManager::Start() {
    // Init may already have removed the manager; registering with the booster listener now would
    // undo that.
    if (_removed) return;
    if (board::BoosterTapListener* boosters = board::BoosterTapListener::Instance())
        boosters->RegisterTutorial(this);
    if (engine::SpriteRenderer* back = BackImage.Get()) {
        // Over the whole view whatever the board's scale: the dim hangs under the board.
        const engine::Rect view = engine::MainCamera().WorldBounds();
        const engine::Vec2 size = back->Size();
        const Vec3 parentScale = gameObject().transform().LossyScale();
        back->transform().SetPosition(
            {view.x + view.width / 2, view.y + view.height / 2, kDimDepth});
        // Divides by the parent's scale because the sprite inherits it. With a view 9 wide, a
        // sprite 2 wide and a parent scale of 0.5, the local scale is 9 / 2 * 1.05 / 0.5 = 9.45,
        // drawn 9.45 wide. The test keeps zeros out of the divisions.
        if (size.x > 0 && size.y > 0 && parentScale.x != 0 && parentScale.y != 0) {
            back->transform().SetLocalScale(
                {view.width / size.x * kDimOverscan / std::abs(parentScale.x),
                 view.height / size.y * kDimOverscan / std::abs(parentScale.y), 1});
        }
    }
    // Needs no force: IsInteractable starts out true, and this moves CurrentStep from 0 to 1.
    if (_currentTutorial) _currentTutorial->Next(nullptr, false);
}

void TutorialManager::OnDestroy() {
    // A scene that goes mid-tutorial takes the manager with it: the gates open again.
    if (!_removed) {
        _tutorialActive = false;
        SetShowBoosterPanel(true);
    }
    LeaveInstance();
}

// Cells get through only while the tutorial takes input and only if they are among its highlighted
// ones; with no highlighted cells, none do.
bool TutorialManager::CanClick(board::Cell* cell) {
    if (cell == nullptr || !_currentTutorial || !_currentTutorial->IsInteractable) return false;
    return _currentTutorial->Highlights(cell);
}

void TutorialManager::Next(board::Cell* cell, bool forced) {
    if (_currentTutorial) _currentTutorial->Next(cell, forced);
}

// Where a tap would move the tutorial on, tried in this order: the visible Continue button, the
// background area, the highlighted booster button. None while input is held, or when only a tap on
// a cell would do; highlighted cells are not reported.
std::optional<Vec3> TutorialManager::ContinuePosition() const {
    if (!_currentTutorial || !_currentTutorial->IsInteractable) return std::nullopt;
    // The button keeps its own active flag when the panel around it is hidden, so the panel is
    // checked too.
    if (const GameObject* button = ButtonPanel.Get();
        button != nullptr && button->ActiveSelf() && IsDialogShown()) {
        return button->transform().Position();
    }
    if (const engine::BoxCollider2D* background = BackgroundCollider.Get();
        background != nullptr && background->Enabled()) {
        return background->transform().Position();
    }
    if (_highlightedBooster) {
        if (const GameObject* button = BoosterButton(*_highlightedBooster))
            return button->transform().Position();
    }
    return std::nullopt;
}

void TutorialManager::ContinueClicked() {
    // Not forced, so a press during the panel's pop-in is dropped.
    Next(nullptr, false);
}

void TutorialManager::BackgroundClicked() {
    Next(nullptr, false);
}

// Shows the dim at alpha 0 and fades it up to kDimAlpha. The getter and setter go through a
// handle, so a tween that outlasts the sprite touches nothing. Binding it to the dim's object is
// what lets HideBackground find and kill it. Without a dim the returned tween is empty.
engine::Tween TutorialManager::BackgroundFadeIn() {
    engine::SpriteRenderer* back = BackImage.Get();
    if (back == nullptr) return {};
    back->gameObject().SetActive(true);
    back->SetColor(engine::Color::FromHex(kDimTintHex, 0.0f));
    const engine::Handle<engine::SpriteRenderer> handle(*back);
    return engine::AlphaTween(
               [handle] {
                   const engine::SpriteRenderer* sprite = handle.Get();
                   return sprite != nullptr ? sprite->GetColor() : engine::Color{};
               },
               [handle](engine::Color color) {
                   if (engine::SpriteRenderer* sprite = handle.Get()) sprite->SetColor(color);
               },
               kDimAlpha, kFadeSeconds)
        .BindTo(back->gameObject());
}

void TutorialManager::EnableBackgroundCollider() {
    // From now on a tap that no cell or button takes counts as Continue.
    if (engine::BoxCollider2D* background = BackgroundCollider.Get()) background->SetEnabled(true);
}

void TutorialManager::HideBackground() {
    if (engine::SpriteRenderer* back = BackImage.Get()) {
        // Killed before hiding, so that an unfinished fade does not go on changing the colour of a
        // hidden dim.
        engine::TweenRunner::Current().KillTweensOf(back->gameObject());
        back->gameObject().SetActive(false);
    }
}

// Marks the cells that the tutorial's CreateCells stored, so it shows nothing before that has run.
// Each call adds to the markers already there; ClearCellHighlights is what takes them away.
void TutorialManager::ShowHighlighCells() {
    board::Grid* grid = CurrentGrid();
    if (grid == nullptr || !_currentTutorial || !_currentTutorial->HighlightCells) return;
    for (const engine::Handle<board::Cell>& handle : *_currentTutorial->HighlightCells) {
        board::Cell* cell = handle.Get();
        if (cell == nullptr) continue;
        GameObject& marker =
            TutorialCellDisplayerTemplate(gameObject(), _dialogLayerId, kMarkerOrder);
        marker.transform().SetPosition(cell->GetFrozenPosition());
        // The matrix is 9 by 9. A marker on a cell outside it is still made and kept in the list,
        // so it gets destroyed like the others.
        if (cell->X() >= 0 && cell->X() < 9 && cell->Y() >= 0 && cell->Y() < 9) {
            _cellMatrix[static_cast<std::size_t>(cell->X())][static_cast<std::size_t>(cell->Y())] =
                marker;
        }
        _cellHighlightList.emplace_back(marker);
        _tutorialCells.emplace_back(*cell);
        // The marked cube shows through the dim, so the player sees what to tap.
        if (board::Item* item = cell->CurrentItem()) {
            // The lift is added to the item's own order, so marked items overlap one another as
            // before. The sorting is saved in _markerLifts until the markers are cleared.
            const board::Sorting own = item->GetSorting();
            _markerLifts.LiftItem(*item, {_dialogLayerId, own.Order + kLiftOrder});
        }
    }
}

// Destroys the markers, forgets the cells and gives the marked items their sorting back. With
// nothing marked it changes nothing, so RemoveSelf can call it whatever the tutorial did.
void TutorialManager::ClearCellHighlights() {
    for (auto it = _cellHighlightList.rbegin(); it != _cellHighlightList.rend(); ++it) {
        if (GameObject* marker = it->Get()) engine::Destroy(*marker);
    }
    _cellHighlightList.clear();
    _cellMatrix = {};
    _tutorialCells.clear();
    _markerLifts.RestoreAll();
}

void TutorialManager::SetPanelText(const std::string& text, bool showButton) {
    GameObject* panel = DialogPanel.Get();
    if (panel == nullptr) return;
    panel->SetActive(true);
    if (engine::TextLabel* label = TutorialText.Get()) {
        label->SetText(text);
        engine::Transform& at = label->transform();
        at.SetLocalPosition({at.LocalPosition().x, showButton ? kTextYWithButton : kTextYAlone,
                             at.LocalPosition().z});
    }
    if (GameObject* button = ButtonPanel.Get()) button->SetActive(showButton);
    if (engine::SpriteRenderer* fill = BottomFillSpriteRenderer.Get())
        fill->SetEnabled(!showButton);
}

void TutorialManager::ShowDialog(const std::string& text, float x, float y, bool showButton,
                                 float fontSize) {
    // Font sizes are scaled down for this panel: a size of 5 is set as 3.6 (5 * 0.72). Zero or
    // less takes the default size, scaled in the same way.
    if (engine::TextLabel* label = TutorialText.Get())
        label->SetCharacterSize(kPanelTextScale * (fontSize > 0 ? fontSize : kDefaultFontSize));
    SetPanelText(text, showButton);
    // Here x and y are board coordinates; fractions are allowed, so the panel can stand between
    // cells.
    PlacePanel(GetGlobalCellPosition(x, y));
    (void)AnimateDialog();
}

void TutorialManager::ShowDialog(const std::string& text, float yOffset, bool showButton) {
    SetPanelText(text, showButton);
    if (GameObject* panel = DialogPanel.Get()) {
        // PlacePanel sets all three coordinates, so the panel's present z is passed through. This
        // form centres the panel on world x 0 and measures the height from the camera's bottom
        // edge, whatever the board's position.
        const float z = panel->transform().Position().z;
        PlacePanel({0, shell::CameraHelper::Bottom().y + yOffset, z});
    }
    (void)AnimateDialog();
}

void TutorialManager::PlacePanel(Vec3 world) {
    GameObject* panel = DialogPanel.Get();
    if (panel == nullptr) return;
    // Kept whole on screen: a panel placed by a point near the edge slides in.
    const float scale = kPanelScale * std::abs(gameObject().transform().LossyScale().x);
    // With a scale of 1 the half width is 3.1 + 0.1 = 3.2. In a view from -4.5 to 4.5 the centre
    // may then lie from -1.3 to 1.3, so a panel asked for at x 3 ends up at 1.3.
    const float half = kPanelHalfWidth * scale + kScreenMargin;
    const float left = shell::CameraHelper::Left().x + half;
    const float right = shell::CameraHelper::Right().x - half;
    // In a view narrower than the panel the limits cross, and std::clamp is undefined for crossed
    // limits, so x stays as given.
    if (left <= right) world.x = std::clamp(world.x, left, right);
    // Our panel stands a little above its point, clear of the row under it.
    world.y += kPanelLiftUnits * std::abs(gameObject().transform().LossyScale().y);
    panel->transform().SetPosition(world);
}

void TutorialManager::HideDialog() {
    if (GameObject* panel = DialogPanel.Get()) {
        engine::TweenRunner::Current().KillTweensOf(*panel);
        panel->SetActive(false);
    }
}

// Pops the panel in and opens the tutorial to input at the end. This is the other half of the hold
// that StartHighlight puts on, so a step that clears IsInteractable relies on a dialog being shown
// afterwards. An earlier pop-in is killed first, so two tweens never scale the panel at once.
engine::Tween TutorialManager::AnimateDialog() {
    GameObject* panel = DialogPanel.Get();
    if (panel == nullptr) return {};
    engine::TweenRunner::Current().KillTweensOf(*panel);
    panel->transform().SetLocalScale(kPanelStartScale);
    const engine::Handle<TutorialManager> self(*this);
    return engine::ScaleTween(*panel, kPanelScale, kPopInSeconds)
        .SetEase(engine::AutoEaseType::BackOut)
        .BindTo(*panel)
        .OnComplete([self] {
            TutorialManager* manager = self.Get();
            // A tween may finish after the manager has removed itself, and input must stay closed
            // then.
            if (manager != nullptr && manager->_currentTutorial && !manager->_removed)
                manager->_currentTutorial->IsInteractable = true;
        });
}

// From the board container's space to the world. With the container at (1, 2) and scaled by 0.5,
// the point (4, 2) lands at (3, 3). Without a parent the point is taken as a world position.
Vec3 TutorialManager::GetGlobalCellPosition(float x, float y) const {
    const GameObject* container = gameObject().Parent();
    if (container == nullptr) return {x, y, 0};
    return container->transform().TransformPoint({x, y});
}

// Only `to` is used: the hand taps in one place. This method places and scales the container while
// the animator moves the child inside it, so the tween started here survives the KillTweensOf that
// each tap makes on the child.
void TutorialManager::ShowFingerAnimation(Vec3 /*from*/, Vec3 to) {
    GameObject* finger = FingerAnimationContainer.Get();
    if (finger == nullptr) return;
    finger->SetActive(true);
    finger->transform().SetPosition(to);
    finger->transform().SetLocalScale(kFingerStartScale);
    (void)engine::ScaleTween(*finger, 1.0f, kPopInSeconds).BindTo(*finger);
    if (TutorialAnimationEvents* events = FingerAnimator.Get()) events->Play();
}

void TutorialManager::HideFingerAnimation() {
    TutorialAnimationEvents* events = FingerAnimator.Get();
    GameObject* finger = FingerAnimationContainer.Get();
    if (events == nullptr || finger == nullptr) return;
    engine::TweenRunner::Current().KillTweensOf(*finger);
    events->Stop();
    finger->SetActive(false);
}

GameObject* TutorialManager::ArrowRoot() const {
    const engine::SpriteRenderer* arrow = Arrow.Get();
    return arrow != nullptr ? &arrow->gameObject() : nullptr;
}

// The offset is in the arrow's own space, which turns with it, so it is turned the other way to
// come out as "down" on screen. At 90 degrees the local (-0.097, 0) becomes (0, -0.097) in the
// parent's space. The remainder folds full turns away: 450 counts as 90.
void TutorialManager::RotateArrow(float degrees) {
    GameObject* arrow = ArrowRoot();
    if (arrow == nullptr) return;
    arrow->transform().SetLocalRotation(degrees);
    // The shadow falls down the screen whichever way the arrow points.
    Vec3 offset{0, -kArrowShadowOffset};
    const int turn = static_cast<int>(std::lround(degrees)) % 360;
    if (turn == 90) offset = {-kArrowShadowOffset, 0};
    if (turn == 180) offset = {0, kArrowShadowOffset};
    if (turn == 270) offset = {kArrowShadowOffset, 0};
    if (engine::SpriteRenderer* shadow = ArrowShadow.Get())
        shadow->transform().SetLocalPosition(offset);
}

void TutorialManager::ShowArrow(bool show) {
    if (GameObject* arrow = ArrowRoot()) arrow->SetActive(show);
}

void TutorialManager::ResetArrow() {
    GameObject* arrow = ArrowRoot();
    if (arrow == nullptr) return;
    engine::TweenRunner::Current().KillTweensOf(*arrow);
    // Back under the manager if a step had hung it elsewhere, so that it goes when the manager
    // goes.
    arrow->SetParent(&gameObject(), true);
    arrow->SetActive(false);
}

void TutorialManager::ShowGoalHighlights() {
    // A second call would make another frame and lift the goals twice, so it stops while a frame
    // is alive.
    if (_goalHighlight.IsAlive()) return;
    board::VelmoraTopPanel* top = board::VelmoraTopPanel::Instance();
    GameObject* reference = top != nullptr ? top->GoalPanelReference.Get() : nullptr;
    if (reference == nullptr) return;
    // Made under the goal panel's reference and then moved under the manager. Its order is 10
    // below the lift the goals get, so goals whose own order is 0 or more are drawn over the
    // frame.
    GameObject& frame = TutorialGoalDisplayerTemplate(*reference, _dialogLayerId, kLiftOrder - 10);
    frame.SetParent(&gameObject(), true);
    // Gives the frame the reference's size in the world in spite of its new parent: a reference
    // scale of 1.2 under a manager scale of 0.6 needs a local scale of 2. The lower bound keeps a
    // zero scale out of the division.
    frame.transform().SetLocalScale(reference->transform().LossyScale() /
                                    std::max(gameObject().transform().LossyScale().x, 0.0001f));
    _goalHighlight = frame;
    for (const engine::Handle<board::TopPanelGoalUI>& slot : top->GoalUIList) {
        if (board::TopPanelGoalUI* goal = slot.Get())
            _goalLifts.LiftRenderers(goal->gameObject(), _dialogLayerId, kLiftOrder);
    }
}

void TutorialManager::HideGoalHighlights() {
    if (GameObject* frame = _goalHighlight.Get()) engine::Destroy(*frame);
    _goalHighlight.Reset();
    _goalLifts.RestoreAll();
}

GameObject* TutorialManager::BoosterButton(int boosterId) const {
    items::BoosterManager::Slot* slot = SlotOf(boosterId);
    if (slot == nullptr) return nullptr;
    shell::EventBasedSpriteButton* button = slot->Button.Get();
    return button != nullptr ? &button->gameObject() : nullptr;
}

// Raises one booster button above the dim and makes a tap on it the way on. All the checks come
// before the first change, so false means that the bar is untouched. The button gets the same tag
// as the tutorial's own buttons until it is tapped or HideBoosterHighlight runs.
bool TutorialManager::ShowBoosterHighlight(int boosterId) {
    items::BoosterManager* boosters = items::BoosterManager::Instance();
    items::BoosterManager::Slot* slot = SlotOf(boosterId);
    if (boosters == nullptr || slot == nullptr || BoosterButton(boosterId) == nullptr) return false;
    BoosterButtonToFront(boosterId);
    SetColliderTag(*slot, kDialogButtonTag);
    _highlightedBooster = boosterId;
    const engine::Handle<TutorialManager> self(*this);
    // Takes the place of whichever handler the bar had. The bar is looked up again at the click,
    // because it need not be the one seen here.
    boosters->OnItemClicked = [self, boosterId](persistence::InventoryItemType) {
        items::BoosterManager* bar = items::BoosterManager::Instance();
        if (bar != nullptr) {
            // Stays locked after the step; UnlockBoosterButtons is what opens the bar again.
            bar->ButtonsLocked = true;
            if (items::BoosterManager::Slot* clicked = SlotOf(boosterId))
                SetColliderTag(*clicked, kSpriteButtonTag);
            // Cleared here, so the call that runs this handler must not touch it again.
            bar->OnItemClicked = nullptr;
        }
        if (TutorialManager* manager = self.Get()) {
            manager->_highlightedBooster.reset();
            // Forced, so the tap counts even if the panel has not finished its pop-in.
            manager->Next(nullptr, true);
        }
    };
    return true;
}

// Undoes ShowBoosterHighlight: sorting, tag and click handler. It leaves ButtonsLocked alone, so a
// bar locked by the tap stays locked.
void TutorialManager::HideBoosterHighlight(int boosterId) {
    _highlightedBooster.reset();
    BoosterButtonToBack(boosterId);
    if (items::BoosterManager::Slot* slot = SlotOf(boosterId))
        SetColliderTag(*slot, kSpriteButtonTag);
    if (items::BoosterManager* boosters = items::BoosterManager::Instance())
        boosters->OnItemClicked = nullptr;
}

void TutorialManager::BoosterButtonToFront(int boosterId) {
    items::BoosterManager* boosters = items::BoosterManager::Instance();
    GameObject* button = BoosterButton(boosterId);
    if (boosters == nullptr || button == nullptr) return;
    boosters->BaseSortingOrder = kBoosterFrontOrder;
    // The record made here also tells RemoveSelf that a booster button is still in front.
    _boosterLifts.LiftRenderers(*button, _dialogLayerId, kBoosterFrontOrder);
    boosters->ChangeParticleSorting(_dialogLayerId, items::BoosterManager::kGlowParticleOrder);
}

// The id does not matter: everything in _boosterLifts goes back at once, and the base order and
// particle layer belong to the whole bar.
void TutorialManager::BoosterButtonToBack(int /*boosterId*/) {
    if (items::BoosterManager* boosters = items::BoosterManager::Instance()) {
        boosters->BaseSortingOrder = 0;
        boosters->ChangeParticleSorting(_uiLayerId, items::BoosterManager::kGlowParticleOrder);
    }
    _boosterLifts.RestoreAll();
}

void TutorialManager::UnlockBoosterButtons() {
    if (items::BoosterManager* boosters = items::BoosterManager::Instance())
        boosters->ButtonsLocked = false;
}

board::Grid* TutorialManager::CurrentGrid() const {
    const board::LevelBuilder* builder = _levelBuilder.Get();
    return builder != nullptr ? builder->CurrentGrid() : nullptr;
}

bool TutorialManager::IsDialogShown() const {
    const GameObject* panel = DialogPanel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

// False at the very start of the fade, when the dim is active but its alpha is still 0.
bool TutorialManager::IsDimmed() const {
    const engine::SpriteRenderer* back = BackImage.Get();
    return back != nullptr && back->gameObject().ActiveSelf() && back->GetColor().a > 0;
}

bool TutorialManager::IsFingerShown() const {
    const GameObject* finger = FingerAnimationContainer.Get();
    return finger != nullptr && finger->ActiveSelf();
}

bool TutorialManager::IsArrowShown() const {
    const GameObject* arrow = ArrowRoot();
    return arrow != nullptr && arrow->ActiveSelf();
}

// Hiding the panel leaves the old text in the label, so a hidden panel is reported as empty text.
std::string TutorialManager::DialogText() const {
    const engine::TextLabel* label = TutorialText.Get();
    return label != nullptr && IsDialogShown() ? label->Text() : std::string();
}

// Gives back everything that lives outside the manager's own object, then destroys that object.
// The marked items, goals and booster buttons would otherwise keep their lifted sorting after the
// tutorial. The flag is set first, so a second call returns at once and OnDestroy leaves the
// shared flags alone.
void TutorialManager::RemoveSelf() {
    if (_removed) return;
    _removed = true;
    _tutorialActive = false;
    SetShowBoosterPanel(true);
    ClearCellHighlights();
    HideGoalHighlights();
    _lifts.RestoreAll();
    // Something is still lifted when the tutorial ends without HideBoosterHighlight. Which button
    // it was is not looked up: the bar is reset as a whole, and each slot's collider gets its
    // normal tag back.
    if (!_boosterLifts.IsEmpty()) {
        BoosterButtonToBack(0);
        for (int id = 0; id < kBoosterButtonCount; ++id) {
            if (items::BoosterManager::Slot* slot = SlotOf(id))
                SetColliderTag(*slot, kSpriteButtonTag);
        }
    }
    if (GameObject* mascot = TutorialBearCircle.Get() != nullptr
                                 ? &TutorialBearCircle.Get()->gameObject()
                                 : nullptr) {
        mascot->SetActive(false);
    }
    engine::Destroy(gameObject());
    // Takes back the registrations made in Awake and Start, so the two listeners no longer have a
    // tutorial to ask.
    if (board::TapListener* taps = board::TapListener::Instance()) {
        if (taps->HasTutorial()) taps->RegisterTutorial(nullptr);
    }
    if (board::BoosterTapListener* boosters = board::BoosterTapListener::Instance()) {
        if (boosters->HasTutorial()) boosters->RegisterTutorial(nullptr);
    }
}

}  // namespace tutorials
