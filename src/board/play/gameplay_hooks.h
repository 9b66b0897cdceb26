#pragma once
#include "board/items/item_type.h"
#include "board/matching/match_group.h"
#include "board/matching/match_type.h"
#include "board/play/gameplay_requests.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"
#include "shell/audio/audio_tag.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace board {

class Cell;
class Item;
class Level;

// What the board asks of the scene and game systems around it: sounds, particles, collect
// flights, the cube shine, score, special items and combos, dialogs and the loading
// screen. Each answer has a harmless default, so the board plays
// on its own (headless, in tests) until the system that owns it installs its side.
class GameplayHooks {
public:
    virtual ~GameplayHooks() = default;

    // --- effects
    // The board asks with PlayMode::Frame: a sound plays at most once a frame.
    virtual void PlaySound(shell::AudioTag /*tag*/, shell::PlayMode /*mode*/) {}
    virtual void PlayParticle(const ParticleRequest& /*request*/) {}
    // Without collect flights the piece counts for its goal at once.
    virtual void StartCollect(const CollectRequest& request);
    // The idle hint's shine on a cube sprite's object; the default pulses a light overlay.
    virtual void PlayShine(engine::GameObject& spriteObject);

    // --- score: one popup of `score` points at a world position, tinted by colour
    virtual void RaiseScore(Level* /*level*/, int /*score*/, engine::Vec3 /*position*/,
                            MatchType /*color*/) {}
    // --- special items
    // The special item a big blast leaves on `cell` (not yet put on it); none when it can't be
    // made.
    virtual Item* CreateSpecialItem(ItemType /*type*/, MatchType /*color*/, Cell& /*cell*/) {
        return nullptr;
    }
    // A cube of a big blast slides into the cell where the special item appears and goes when it
    // arrives (its cell is already empty). The default slides it in a short straight move.
    virtual void MoveToSpecialItem(Item& cube, Cell& target);
    // The new special item stands on its cell: reveal it (creation animation, its shadow).
    virtual void PlaySpecialItemCreation(Item& /*special*/) {}
    // The combo item touching special items merge into, at a world position; it keeps the group
    // while its effect runs. None when it can't be made. It must answer IComboItem.
    virtual Item* CreateComboItem(MatchGroup::Pooled /*group*/, engine::Vec3 /*position*/) {
        return nullptr;
    }
    virtual void DisplayComboHint(Item& /*special*/, bool /*show*/) {}
    // Slides a special item (already off its cell) into the combo's cell in 0.3 s and removes it
    // there; the tween ends when it arrives.
    virtual engine::Tween MoveToComboItem(Item& special, Cell& target);
    // The combo (a special item) goes off once `blocker` (none: at once) completes.
    virtual void StartAutoExplode(Item& combo, engine::Tween blocker);

    // --- gates of board input
    [[nodiscard]] virtual bool AreThereActiveDialogs() const { return false; }
    [[nodiscard]] virtual bool IsLoadingBeingDisplayed() const { return false; }

    [[nodiscard]] static GameplayHooks& Current();
    // None puts the defaults back. Returns the hooks it replaces.
    static std::unique_ptr<GameplayHooks> Install(std::unique_ptr<GameplayHooks> hooks);
};

}  // namespace board
