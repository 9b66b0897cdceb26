#include "board/upward/board_upward.h"

#include "engine/util/log.h"

#include <utility>

namespace board {
namespace {

struct Slots {
    std::unique_ptr<BoardSounds> sounds;
    std::unique_ptr<BoardEffects> effects;
    std::unique_ptr<BoardMakers> makers;
    std::unique_ptr<BoardScore> score;
    std::unique_ptr<BoardHud> hud;
    std::unique_ptr<BoardBottomPanel> bottomPanel;
    std::unique_ptr<BoardLevelFlow> levelFlow;
    std::unique_ptr<BoardShop> shop;
    std::unique_ptr<BoardLives> lives;
    std::unique_ptr<BoardTutorials> tutorials;
};

Slots& Installed() {
    static Slots slots;
    return slots;
}

}  // namespace

void BoardLevelFlow::ShowWinDialog(Level& /*level*/) {
    LevelEnded(true);
}

void BoardLevelFlow::ShowExtraMovesOffer(Level& /*level*/, int /*dialogNo*/, int /*offerIndex*/) {
    LevelEnded(false);
}

void BoardLevelFlow::ShowLostDialog(Level& /*level*/) {
    LevelEnded(false);
}

void BoardLevelFlow::LevelEnded(bool won) {
    engine::LogInfo("Level: ", won ? "won" : "lost", "; nothing is set to follow");
}

void BoardLevelFlow::ShowGoalsBanner(const std::vector<Goal>& /*goals*/,
                                     std::function<void()> closed) {
    if (closed) closed();
}

BoardSounds* BoardUpward::Sounds() {
    return Installed().sounds.get();
}
BoardEffects* BoardUpward::Effects() {
    return Installed().effects.get();
}
BoardMakers* BoardUpward::Makers() {
    return Installed().makers.get();
}
BoardScore* BoardUpward::Score() {
    return Installed().score.get();
}
BoardHud* BoardUpward::Hud() {
    return Installed().hud.get();
}
BoardBottomPanel* BoardUpward::BottomPanel() {
    return Installed().bottomPanel.get();
}
BoardLevelFlow& BoardUpward::LevelFlow() {
    static BoardLevelFlow defaults;
    BoardLevelFlow* flow = Installed().levelFlow.get();
    return flow != nullptr ? *flow : defaults;
}
BoardShop* BoardUpward::Shop() {
    return Installed().shop.get();
}
BoardLives* BoardUpward::Lives() {
    return Installed().lives.get();
}
BoardTutorials* BoardUpward::Tutorials() {
    return Installed().tutorials.get();
}

std::unique_ptr<BoardSounds> BoardUpward::Install(std::unique_ptr<BoardSounds> slot) {
    return std::exchange(Installed().sounds, std::move(slot));
}
std::unique_ptr<BoardEffects> BoardUpward::Install(std::unique_ptr<BoardEffects> slot) {
    return std::exchange(Installed().effects, std::move(slot));
}
std::unique_ptr<BoardMakers> BoardUpward::Install(std::unique_ptr<BoardMakers> slot) {
    return std::exchange(Installed().makers, std::move(slot));
}
std::unique_ptr<BoardScore> BoardUpward::Install(std::unique_ptr<BoardScore> slot) {
    return std::exchange(Installed().score, std::move(slot));
}
std::unique_ptr<BoardHud> BoardUpward::Install(std::unique_ptr<BoardHud> slot) {
    return std::exchange(Installed().hud, std::move(slot));
}
std::unique_ptr<BoardBottomPanel> BoardUpward::Install(std::unique_ptr<BoardBottomPanel> slot) {
    return std::exchange(Installed().bottomPanel, std::move(slot));
}
std::unique_ptr<BoardLevelFlow> BoardUpward::Install(std::unique_ptr<BoardLevelFlow> slot) {
    return std::exchange(Installed().levelFlow, std::move(slot));
}
std::unique_ptr<BoardShop> BoardUpward::Install(std::unique_ptr<BoardShop> slot) {
    return std::exchange(Installed().shop, std::move(slot));
}
std::unique_ptr<BoardLives> BoardUpward::Install(std::unique_ptr<BoardLives> slot) {
    return std::exchange(Installed().lives, std::move(slot));
}
std::unique_ptr<BoardTutorials> BoardUpward::Install(std::unique_ptr<BoardTutorials> slot) {
    return std::exchange(Installed().tutorials, std::move(slot));
}

void BoardUpward::Clear() {
    Installed() = Slots{};
}

}  // namespace board
