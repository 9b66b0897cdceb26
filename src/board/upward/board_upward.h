#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/audio/audio_tag.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace board {

class Cell;
class Goal;
class Item;
class Level;
class MatchGroup;
struct CollectRequest;
struct MatchGroupReturner;
struct ParticleRequest;
enum class ItemType : std::int32_t;
enum class MatchType : std::int32_t;

// What the board asks of the systems above it: one small interface per system. This folder sits
// at the bottom of board/ and names no other board folder, so every part of the board may call
// through it. Each system (or app/) installs its own slot; an empty slot gives the default
// written beside it, which is what the board does on its own in tests and headless runs. The
// board's own top parts that its core cannot include (the scene's sounds, score and factory, the
// top panel, the settings panel) fill their slots the same way; every other call inside the board
// is a plain call.

// Sounds: the gameplay scene installs the shell's audio manager. Empty: silence.
class BoardSounds {
public:
    virtual ~BoardSounds() = default;
    // The board asks with PlayMode::Frame: a sound plays at most once a frame.
    virtual void PlaySound(shell::AudioTag tag, shell::PlayMode mode) = 0;
    // On an effect's own source (its sounds stop with it); by default on the shared one.
    virtual void PlaySoundOn(shell::AudioTag tag, shell::PlayMode mode,
                             engine::AudioSource& /*source*/) {
        PlaySound(tag, mode);
    }
    // A jingle over the faded music; with shouldPlaySong the music comes back after it.
    virtual void PlayStinger(shell::Stingers /*stinger*/, bool /*shouldPlaySong*/) {}
};

// Effects (items/): particles, collect flights, special-item creation and combo hints. Empty: no
// particle, no creation animation, no hint, and a collected piece counts for its goal at once.
class BoardEffects {
public:
    virtual ~BoardEffects() = default;
    virtual void PlayParticle(const ParticleRequest& request) = 0;
    virtual void StartCollect(const CollectRequest& request) = 0;
    // The new special item stands on its cell: reveal it (creation animation, its shadow).
    virtual void PlaySpecialItemCreation(Item& special) = 0;
    virtual void DisplayComboHint(Item& special, bool show) = 0;
    // A pooled effect by name, playing at a world position, for the caller to move. None
    // without a pool (or for an unknown name).
    virtual engine::GameObject* PlayMovingParticle(std::string_view /*name*/,
                                                   engine::Vec3 /*position*/) {
        return nullptr;
    }
    // Emitting ends and the effect goes back to its pool once its last particles are gone. False
    // when `effect` is not one of the pool's.
    virtual bool StopMovingParticle(engine::GameObject& /*effect*/) { return false; }
};

// Special items and combos, made by the kinds the items subsystem registers; the gameplay scene
// installs its builder's factory. Empty: none is made.
class BoardMakers {
public:
    using PooledGroup = std::unique_ptr<MatchGroup, MatchGroupReturner>;
    virtual ~BoardMakers() = default;
    // The special item a big blast leaves on `cell` (not yet put on it); none when it can't be
    // made.
    virtual Item* CreateSpecialItem(ItemType type, MatchType color, Cell& cell) = 0;
    // The combo item touching special items merge into, at a world position; it keeps the group
    // while its effect runs and answers IComboItem. None when it can't be made.
    virtual Item* CreateComboItem(PooledGroup group, engine::Vec3 position) = 0;
    // A level continued after bought extra moves: the special items of the offer go on its
    // board. Empty: none is placed.
    virtual void PopulateEgoItems() {}
};

// Score popups: the gameplay scene installs its score manager. Empty: no points are counted.
class BoardScore {
public:
    virtual ~BoardScore() = default;
    // One popup of `score` points at a world position, tinted by colour.
    virtual void RaiseScore(Level* level, int score, engine::Vec3 position, MatchType color) = 0;
};

// The heads-up display above the board (the top panel installs it). Empty: nothing shown.
class BoardHud {
public:
    virtual ~BoardHud() = default;
    virtual void ShowMovesText(const std::string& text) = 0;
    virtual void ShowGoalCount(int slot, int count) = 0;
    virtual void IncreaseGoalInFlight(int slot) = 0;
    virtual void PlayGoalHit(int slot) = 0;
};

// The strip under the board with the booster buttons (the booster bar or the settings panel
// installs it). Empty: nothing to switch.
class BoardBottomPanel {
public:
    virtual ~BoardBottomPanel() = default;
    virtual void SetBottomPanelEnabled(bool enabled) = 0;
};

// The level's end and its dialogs (app/ installs them from dialogs/ and the scene flow).
class BoardLevelFlow {
public:
    virtual ~BoardLevelFlow() = default;
    // The win logo and moves-left bonus; call `done` when it ends. Empty: `done` runs at once.
    virtual void PlayWinSequence(Level& /*level*/, std::function<void()> done) { done(); }
    // The celebration before the win dialog. Empty: `done` runs at once.
    virtual void PlayWinCelebration(std::function<void()> done) { done(); }
    // The win dialog. Empty: LevelEnded(true).
    virtual void ShowWinDialog(Level& level);
    // Extra-moves offer number `dialogNo` (1..5), the `offerIndex`-th of the level. Empty:
    // LevelEnded(false).
    virtual void ShowExtraMovesOffer(Level& level, int dialogNo, int offerIndex);
    // The lost dialog, queued after any open dialog. Empty: LevelEnded(false).
    virtual void ShowLostDialog(Level& level);
    // Hears of each end: the lost dialog reports its loss as it shows; an end without its
    // dialog ends here. Empty: only logged.
    virtual void LevelEnded(bool won);
    // The goals banner; call `closed` when it closes. Empty: `closed` runs at once.
    virtual void ShowGoalsBanner(const std::vector<Goal>& goals, std::function<void()> closed);
    // The special items chosen in the pre-level dialog, handed over (and so cleared there) when
    // the level places them. Empty: none.
    virtual std::vector<ItemType> TakePreLevelSelectedItems() { return {}; }
    // The special items of the extra-moves offer just bought, handed over (and so cleared there)
    // when the level places them. Empty: none.
    virtual std::vector<ItemType> TakeExtraMovesItems() { return {}; }
    // The level file could not be used: leave for the map. Empty: stay.
    virtual void TakeMapRoad(int /*levelNo*/) {}
};

// The shop's buy offer for a booster none of which is owned (app/ installs the dialogs' one).
// Empty: the booster bar's plain message.
class BoardShop {
public:
    virtual ~BoardShop() = default;
    // `closed` hears the item bought (None without a purchase) once the offer closes. False when
    // nothing could be shown.
    virtual bool ShowBuyBooster(persistence::InventoryItemType item,
                                std::function<void(persistence::InventoryItemType)> closed) = 0;
    // The paint brush's colour picker; `closed` hears the colour chosen (none without one). False
    // when nothing could be shown.
    virtual bool ShowPaintBrush(std::function<void(std::optional<MatchType>)> /*closed*/) {
        return false;
    }
};

// The player's lives (app/ installs the lives store). Empty: the life is not given back.
class BoardLives {
public:
    virtual ~BoardLives() = default;
    // Gives back the life spent at the start.
    virtual void IncreaseLife() = 0;
};

// The tutorials. Empty: no tutorial.
class BoardTutorials {
public:
    // A developer switch nothing in the game sets (tests do): every level's tutorial shows again,
    // once-keys are ignored and the booster buttons unlock by the level played. Here, so that
    // every part of the board and what it holds can read it.
    static inline bool ForceShowTutorials = false;

    virtual ~BoardTutorials() = default;
    // Starts the level's tutorial when one is due; the cells it highlights stay free of
    // pre-level items.
    virtual std::vector<engine::Handle<Cell>> PlayTutorial(Level& level) = 0;
};

// The installed slots, one per interface above. A gameplay scene starts from empty slots
// (Clear); whoever installs one owns what it installs until it is replaced or cleared.
class BoardUpward final {
public:
    using Slots = std::tuple<std::unique_ptr<BoardSounds>, std::unique_ptr<BoardEffects>,
                             std::unique_ptr<BoardMakers>, std::unique_ptr<BoardScore>,
                             std::unique_ptr<BoardHud>, std::unique_ptr<BoardBottomPanel>,
                             std::unique_ptr<BoardLevelFlow>, std::unique_ptr<BoardShop>,
                             std::unique_ptr<BoardLives>, std::unique_ptr<BoardTutorials>>;

    // The slot of one system; none when empty.
    template <class Slot>
    [[nodiscard]] static Slot* Get() {
        return std::get<std::unique_ptr<Slot>>(Installed()).get();
    }
    // Returns the slot it replaces; none empties the slot.
    template <class Slot>
    static std::unique_ptr<Slot> Install(std::unique_ptr<Slot> slot) {
        return std::exchange(std::get<std::unique_ptr<Slot>>(Installed()), std::move(slot));
    }
    // Never empty: the level flow's own defaults stand in.
    [[nodiscard]] static BoardLevelFlow& LevelFlow();
    // Empties every slot (a new gameplay scene, tests).
    static void Clear();

    // The board's sound requests, dropped while no sounds are installed.
    static void PlaySound(shell::AudioTag tag, shell::PlayMode mode) {
        if (BoardSounds* sounds = Get<BoardSounds>()) sounds->PlaySound(tag, mode);
    }
    static void PlaySoundOn(shell::AudioTag tag, shell::PlayMode mode,
                            engine::AudioSource& source) {
        if (BoardSounds* sounds = Get<BoardSounds>()) sounds->PlaySoundOn(tag, mode, source);
    }
    static void PlayStinger(shell::Stingers stinger, bool shouldPlaySong) {
        if (BoardSounds* sounds = Get<BoardSounds>()) sounds->PlayStinger(stinger, shouldPlaySong);
    }
    static void PlayParticle(const ParticleRequest& request) {
        if (BoardEffects* effects = Get<BoardEffects>()) effects->PlayParticle(request);
    }
    static engine::GameObject* PlayMovingParticle(std::string_view name, engine::Vec3 position) {
        BoardEffects* effects = Get<BoardEffects>();
        return effects != nullptr ? effects->PlayMovingParticle(name, position) : nullptr;
    }
    static bool StopMovingParticle(engine::GameObject& effect) {
        BoardEffects* effects = Get<BoardEffects>();
        return effects != nullptr && effects->StopMovingParticle(effect);
    }
    static void RaiseScore(Level* level, int score, engine::Vec3 position, MatchType color) {
        if (BoardScore* scores = Get<BoardScore>())
            scores->RaiseScore(level, score, position, color);
    }
    static void SetBottomPanelEnabled(bool enabled) {
        if (BoardBottomPanel* panel = Get<BoardBottomPanel>())
            panel->SetBottomPanelEnabled(enabled);
    }

private:
    [[nodiscard]] static Slots& Installed();
};

}  // namespace board
