/*
 * A hit on the fish passes through TryExplode into a routine that, one frame later, asks the
 * shared BubbleController for a cell, puts a bubble there and plays the throw. The flight's
 * callback comes back to OnThrowAnimationComplete. Two flags tie this together:
 * _isPlayingAnimation marks a bubble in flight and _isSleeping marks a fish that is done, and the
 * sleeping sprite is shown only when the second is set and the first is clear. MakeFishItem builds
 * the fish and its puff, then sets the facing, which turns both.
 */
#include "items/fish/fish_item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/item_description.h"
#include "board/core/level.h"
#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "items/fish/bubble_animation.h"
#include "items/fish/fish_item.h"
#include "items/item_templates.h"

namespace items {
namespace {

// Where the mouth is, facing right, and the puff's draw order over the rows of items.
constexpr engine::Vec3 kThrowParticleOffset{0.3f, 0.1f, 0.0f};
constexpr int kThrowParticleOrder = 1700;
constexpr std::string_view kBubbleSprite = "sprites/bubble.svg";

// A few small bubbles blown out towards where the fish faces.
engine::ParticleSettings ThrowPuff() {
    // The arc starts at -30 degrees and spans 60, so it ends at +30, centred on the facing that
    // SetDirection gives by rotation. The cap of 8 leaves room for the largest burst of 7.
    engine::ParticleSettings s;
    s.duration = 0.4f;
    s.bursts = {{.time = 0.0f, .minCount = 5, .maxCount = 7}};
    s.startLifetime = {0.3f, 0.5f};
    s.startSpeed = {1.0f, 2.0f};
    s.startSize = {0.08f, 0.16f};
    s.arcStart = -30.0f;
    s.arcDegrees = 60.0f;
    s.drag = 2.5f;
    s.colorOverLifetime = true;
    s.lifetimeStartColor = {1.0f, 1.0f, 1.0f, 0.9f};
    s.lifetimeEndColor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.maxParticles = 8;
    s.sprite = engine::LoadSprite(kBubbleSprite);
    return s;
}

}  // namespace

namespace {

constexpr float kThrowPunch = 0.18f;
constexpr float kThrowSeconds = 0.3f;

}  // namespace

// A reused fish may have gone to sleep in its last life, so the waking sprite is put back along
// with the flags. The direction is not reset here; the maker sets it after spawning.
void FishItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    _counter = 0;
    _isSleeping = false;
    _isPlayingAnimation = false;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetSpritePath(kFishSprite);
}

void FishItem::OnItemCreated(board::Level& level) {
    SpriteBasedItem::OnItemCreated(level);
    board::BubbleController::Instance().AddBubbleGeneratorItem(*this);
}

void FishItem::SetDirection(int direction) {
    // Anything other than 1 is stored as 0, so the comparisons below see just two values.
    _direction = direction == 1 ? 1 : 0;
    // The sprite, not the visual root, is mirrored: shakes and squashes rescale the root.
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->transform().SetLocalScale({_direction == 1 ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    if (engine::ParticleSystem* particle = ThrowParticle.Get())
        particle->transform().SetLocalRotation(_direction == 1 ? 180.0f : 0.0f);
}

// Adds to the order by column, so fish in one row do not tie: order 100 in column 3 gives 100 + 10
// * 3 + 50 = 180. Without a cell the column counts as 0.
void FishItem::ChangeSorting(board::Sorting sorting) {
    const board::Cell* cell = CurrentCell();
    const int column = cell != nullptr ? cell->X() : 0;
    SpriteBasedItem::ChangeSorting(
        {sorting.LayerId, sorting.Order + kSortingPerColumn * column + kSortingOffset});
}

// False comes back on both paths, so the result does not tell a caller whether a throw was
// started.
bool FishItem::TryExplode() {
    if (!SpriteBasedItem::TryExplode()) return false;
    StartRoutine(ThrowRoutine());
    return false;
}

engine::Routine FishItem::ThrowRoutine() {
    // Level, cell and grid are read after the wait, because the fish may have lost them in the
    // meantime.
    co_await engine::NextFrame{};
    board::Level* level = CurrentLevel();
    board::Cell* from = CurrentCell();
    const board::Grid* grid = from != nullptr ? from->CurrentGrid() : nullptr;
    if (level == nullptr || grid == nullptr) co_return;
    const int left = level->LeftBubbleCount();
    // Taken before the bubble is added: with 1 left on an awake fish this throw is the last, with
    // 2 left it is not.
    const bool last = left < 2 && !_isSleeping;
    if (left <= 0) co_return;
    ++_counter;
    // With an interval of 1 each counted hit throws; with 3, the first two would only count and
    // the third would throw and restart the count.
    if (_counter % _generateBubbleInterval != 0) co_return;
    _counter = 0;
    board::BubbleController& controller = board::BubbleController::Instance();
    bool thrown = false;
    for (int i = 0; i < _generatedBubbleCount; ++i) {
        board::Cell* target = controller.GetRandomCell(*grid);
        if (target == nullptr) {
            if (!thrown) engine::LogInfo("FishItem: no free cell for a bubble");
            break;
        }
        target->AddBubble(true);
        const engine::Handle<FishItem> self(*this);
        // Set before the flight starts and before TrySleepGenerators, so a Sleep arriving from
        // here on leaves the sprite to OnThrowAnimationComplete.
        _isPlayingAnimation = true;
        ThrowBubble(
            *from, *target, _direction, gameObject().Parent(),
            [self] {
                if (FishItem* fish = self.Get()) fish->OnThrowAnimationComplete();
            },
            ThrowParticle);
        thrown = true;
        if (last) controller.TrySleepGenerators();
    }
    if (thrown) PlayThrowState();
}

void FishItem::PlayThrowState() {
    // A punch still running is ended first, so two sequences never scale the root together.
    if (_look.IsActive()) _look.Kill(true);
    engine::GameObject& root = RelativeContainer();
    _look = engine::MakeSequence();
    _look.Append(engine::PunchScaleTween(root, {kThrowPunch, -kThrowPunch, 0.0f}, kThrowSeconds))
        .BindTo(root);
}

void FishItem::PlaySleepState() {
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer())
        sprite->SetSpritePath(kFishSleepSprite);
}

void FishItem::Sleep() {
    if (_isSleeping) return;
    _isSleeping = true;
    if (!_isPlayingAnimation) PlaySleepState();
}

void FishItem::OnThrowAnimationComplete() {
    _isPlayingAnimation = false;
    if (_isSleeping) PlaySleepState();
}

board::Item* MakeFishItem(const board::ItemDescription& description,
                          engine::GameObject& container) {
    auto* fish = SpawnSpriteItem<FishItem>("FishItem", kFishSprite, container);
    if (fish == nullptr) return nullptr;
    if (!fish->ThrowParticle) {
        engine::GameObject& puff = engine::CreateGameObject("ThrowParticle", &fish->gameObject());
        puff.transform().SetLocalPosition(kThrowParticleOffset);
        auto& system = puff.AddComponent<engine::ParticleSystem>(ThrowPuff());
        system.SetSortingLayerId(board::DefinedSortingsExtensions::MechanicsLayerId());
        system.SetSortingOrder(kThrowParticleOrder);
        fish->ThrowParticle = system;
    }
    // Comes after the puff is made, since SetDirection also rotates the puff.
    fish->SetDirection(description.TiledEditorId == board::TiledEditorId::Fish2 ? 1 : 0);
    return fish;
}

}  // namespace items
