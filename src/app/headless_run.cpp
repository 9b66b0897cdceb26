#include "app/headless_run.h"

#include "app/scripted_taps.h"
#include "app/tap_list.h"
#include "board/builder/level_builder.h"
#include "board/scene/autoplay.h"
#include "dialogs/ego/ego_dialog.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/window.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"
#include "shell/dialogs/dialog_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace app {
namespace {

constexpr float kStepSeconds = 1.0f / 60.0f;
// The gameplay scene loads after the first frame and builds its board in the next ones.
constexpr int kBuildFrames = 10;
// A replay whose level has not ended stops this long after its last tap: room for a win's
// bonus, which with many moves left sets off a rocket per move.
constexpr int kSettleFrames = 60 * 40;

bool Ended(board::AutoplayOutcome outcome) {
    return outcome == board::AutoplayOutcome::Won || outcome == board::AutoplayOutcome::Lost;
}

board::AutoplayResult NewResult(const Options& options) {
    board::AutoplayResult result;
    result.levelNo = board::LevelBuilder::CurrentLevelNo();
    result.seed = options.seed;
    result.outcome = board::AutoplayOutcome::TimedOut;
    return result;
}

// The extra-moves offer on top once it takes presses, with its close button; none otherwise.
const engine::GameObject* ExtraMovesOfferClose() {
    const auto* offer =
        dynamic_cast<dialogs::EgoDialog*>(shell::DialogManager::Instance().GetActiveDialog());
    if (offer == nullptr || offer->Colliders.empty()) return nullptr;
    const engine::BoxCollider2D* card = offer->Colliders.front().Get();
    if (card == nullptr || !card->Enabled()) return nullptr;
    return offer->CloseButton.Get();
}

// Headless nobody answers the extra-moves offer: the run declines it with a press on its close
// button, as a player would, so the level ends on the lost dialog.
void DeclineExtraMovesOffer() {
    if (engine::Input::HasScript()) return;
    if (const engine::GameObject* close = ExtraMovesOfferClose()) {
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(close->transform().Position().XY()));
    }
}

// A screen point of the run as a point of its window, which --press lists name.
WindowPoint WindowPointOf(engine::Vec2 screen, const Options& options) {
    const engine::Vec2 pixels = engine::MainCamera().DrawablePixels();
    const engine::WindowOptions defaults;
    const float width = static_cast<float>(options.window ? options.window->width : defaults.width);
    const float height =
        static_cast<float>(options.window ? options.window->height : defaults.height);
    const float scaleX = pixels.x > 0 ? width / pixels.x : 1.0f;
    const float scaleY = pixels.y > 0 ? height / pixels.y : 1.0f;
    return {static_cast<int>(std::lround(screen.x * scaleX)),
            static_cast<int>(std::lround(screen.y * scaleY))};
}

board::AutoplayOutcome EndOf(const LevelTally& tally) {
    return tally.won ? board::AutoplayOutcome::Won : board::AutoplayOutcome::Lost;
}

int RunBot(const Options& options, engine::Engine& engine, const LevelTally& tally) {
    board::AutoplayResult result = NewResult(options);
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedPress> presses;
    board::AutoplayBot bot;
    engine::Handle<board::LevelBuilder> builder;
    for (int frame = 0; frame < board::Autoplay::kMaxFrames; ++frame) {
        engine.Step(kStepSeconds);
        result.frames = frame + 1;
        if (tally.ended) {
            result.outcome = EndOf(tally);
            break;
        }
        DeclineExtraMovesOffer();
        if (!builder.IsAlive()) builder = engine.FindObjectOfType<board::LevelBuilder>();
        board::Level* level = builder ? builder->CurrentLevel() : nullptr;
        board::Grid* grid = builder ? builder->CurrentGrid() : nullptr;
        if (level == nullptr || grid == nullptr) {
            if (frame >= kBuildFrames) {
                result.outcome = board::AutoplayOutcome::NotBuilt;
                break;
            }
            continue;
        }
        // The board takes no tap while a dialog (the goals banner first) is up.
        if (shell::DialogManager::Instance().AreThereActiveDialogs()) continue;
        const std::optional<board::AutoplayBot::Tap> tap = bot.AfterFrame(*level, *grid);
        if (const std::optional<engine::Vec2> press = bot.TakePress()) {
            const WindowPoint at = WindowPointOf(*press, options);
            presses.push_back(
                {.frame = static_cast<int>(engine::Time::FrameCount()) + 1, .x = at.x, .y = at.y});
        }
        if (bot.IsStuck()) {
            result.outcome = board::AutoplayOutcome::Stuck;
            break;
        }
        if (!tap) continue;
        ++result.moves;
        result.moveLog.push_back(board::AutoplayMoveLine(result.moves, *tap));
        // Its press plays in the next frame; frames count from 1.
        taps.push_back({.frame = static_cast<int>(engine::Time::FrameCount()) + 1,
                        .column = tap->x,
                        .row = tap->y});
    }
    result.score = tally.ended ? tally.score : board::AutoplayScore();
    std::fputs(board::Autoplay::Report(result).c_str(), stdout);
    if (!taps.empty()) {
        // A tutorial's Continue is a press of the window, not a cell.
        const std::string pressed =
            presses.empty() ? "" : fmt::format(" --press \"{}\"", FormatPressList(presses));
        std::fputs(fmt::format("replay: --level {} --seed {} --taps \"{}\"{}\n", result.levelNo,
                               result.seed, FormatTapList(taps), pressed)
                       .c_str(),
                   stdout);
    }

    return Ended(result.outcome) ? 0 : 1;
}

int RunReplay(const Options& options, engine::Engine& engine, const ScriptedTaps& taps,
              const LevelTally& tally) {
    board::AutoplayResult result = NewResult(options);
    const int lastFrame = taps.LastFrame() + kSettleFrames;
    for (int frame = 0; frame < lastFrame && !taps.Failed(); ++frame) {
        engine.Step(kStepSeconds);
        result.frames = frame + 1;
        if (tally.ended) {
            result.outcome = EndOf(tally);
            break;
        }
        if (!taps.Pending()) DeclineExtraMovesOffer();
    }
    if (taps.Failed()) return 1;
    result.moves = taps.Played();
    result.score = tally.ended ? tally.score : board::AutoplayScore();
    std::fputs(board::Autoplay::Report(result).c_str(), stdout);
    return 0;
}

}  // namespace

void DrawnReplayResult::AfterFrame() {
    ++_frames;
    if (_printed || _taps.Pending()) return;
    const bool outOfMoves = !_tally.ended && ExtraMovesOfferClose() != nullptr;
    if (!_tally.ended && !outOfMoves) return;
    _printed = true;
    board::AutoplayResult result = NewResult(_options);
    result.outcome = _tally.ended ? EndOf(_tally) : board::AutoplayOutcome::Lost;
    result.moves = _taps.Played();
    result.score = _tally.ended ? _tally.score : board::AutoplayScore();
    result.frames = _frames;
    std::fputs(board::Autoplay::Report(result).c_str(), stdout);
    std::fflush(stdout);
}

GameplaySceneExtras TallyingExtras(LevelTally& tally, bool withEffects) {
    return {
        .sceneBuilding = [&tally] { tally = {}; },
        .withoutEffects = !withEffects,
        .levelEnded =
            [&tally](bool won) {
                tally.ended = true;
                tally.won = won;
                tally.score = board::AutoplayScore();
            },
    };
}

int RunHeadless(const Options& options, engine::Engine& engine, const ScriptedTaps* taps,
                const LevelTally& tally) {
    if (options.autoplay) return RunBot(options, engine, tally);
    if (taps != nullptr && !options.taps.empty()) return RunReplay(options, engine, *taps, tally);
    const int frames = options.frames.empty() ? 1 : options.frames.back();
    for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame)
        engine.Step(kStepSeconds);
    std::printf("ran %d frames headless\n", frames);
    return 0;
}

}  // namespace app
