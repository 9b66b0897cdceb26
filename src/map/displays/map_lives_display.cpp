/*
 * Shows the player's lives and the time to the next one, refreshed by an endless routine and on
 * resume from pause. ReadLivesView turns the stored status into a mode, a timer text and a count;
 * UpdateLives applies the mode through SetMode and then writes the texts that differ. The two add
 * buttons open dialogs through Open, which records the shown dialog so that a further tap can be
 * ignored while one is active.
 */
#include "map/displays/map_lives_display.h"

#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/text_label.h"
#include "map/map_manager.h"
#include "persistence/player/life_status_helper.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/util/int_extensions.h"

#include <algorithm>

namespace map {
namespace {

// What SetMode changes on the timer label; x is local, and y and z keep their values.
struct TimerLayout {
    float size;
    engine::TextAlignment alignment;
    float x;
};

// Where the timer sits in the counter for each mode; the heart with the count is on the left.
TimerLayout LayoutOf(LivesDisplayMode mode) {
    // Full and None break out to the centred layout below, which also serves any value outside the
    // enum.
    switch (mode) {
        case LivesDisplayMode::Unlimited:
            return {MapLivesDisplay::kUnlimitedTimerSize, engine::TextAlignment::Left, -0.4f};
        case LivesDisplayMode::TimeLeft:
            return {MapLivesDisplay::kTimerSize, engine::TextAlignment::Left, -0.4f};
        case LivesDisplayMode::Full:
        case LivesDisplayMode::None:
            break;
    }
    return {MapLivesDisplay::kTimerSize, engine::TextAlignment::Center, 0.12f};
}

}  // namespace

// Unlimited lives are checked first and hide the real count, reporting the maximum. Otherwise a
// stored count above the maximum reads as Full and a negative one as 0 with a countdown. None is
// never returned.
LivesView ReadLivesView(persistence::LifeStatusHelper& lives) {
    using persistence::LifeStatusHelper;
    if (lives.HasInfinitiveLifes()) {
        return {LivesDisplayMode::Unlimited, lives.GetFormattedInfinitiveLifesTime(),
                LifeStatusHelper::MaximumLifes};
    }
    const persistence::LifeData data = lives.CurrentLifeData();
    const int count = std::clamp(data.LivesCount, 0, LifeStatusHelper::MaximumLifes);
    if (count == LifeStatusHelper::MaximumLifes) {
        return {LivesDisplayMode::Full, engine::Localization::Text(MapLivesDisplay::kFullKey),
                count};
    }
    // A clock moved back can leave no time or more than a period: never a negative countdown.
    const int seconds = std::clamp(data.TimeLeft, 0, lives.CurrentFillDuration());
    return {LivesDisplayMode::TimeLeft, LifeStatusHelper::FormatSeconds(seconds, false), count};
}

// The routine updates before its first wait, so no separate first refresh is needed here.
void MapLivesDisplay::Start() {
    StartRoutine(RefreshEverySecond());
}

void MapLivesDisplay::OnApplicationPause(bool paused) {
    if (!paused) UpdateLives();
}

engine::Routine MapLivesDisplay::RefreshEverySecond() {
    for (;;) {
        UpdateLives();
        // Waits in real time, so a changed game time scale does not slow the countdown.
        co_await engine::WaitSecondsRealtime{kRefreshSeconds};
    }
}

// The mode is applied before the texts. Labels are written when their text differs, so most passes
// in a steady mode such as Full change nothing.
void MapLivesDisplay::UpdateLives() {
    const LivesView view = ReadLivesView(persistence::LifeStatusHelper::Instance());
    SetMode(view.mode);
    if (engine::TextLabel* timer = LivesTimer.Get();
        timer != nullptr && timer->Text() != view.timer)
        timer->SetText(view.timer);
    const std::string count = shell::IntExtensions::FormatInt(view.lives);
    if (engine::TextLabel* label = LivesCount.Get(); label != nullptr && label->Text() != count)
        label->SetText(count);
}

// Runs its body on a change of mode alone, so a handle assigned later is not brought up to date
// until the mode next changes.
void MapLivesDisplay::SetMode(LivesDisplayMode mode) {
    if (mode == displayMode) return;
    displayMode = mode;
    if (engine::GameObject* add = AddLivesButton.Get())
        add->SetActive(mode == LivesDisplayMode::TimeLeft);
    if (engine::GameObject* image = UnlimitedLifeImage.Get())
        image->SetActive(mode == LivesDisplayMode::Unlimited);
    if (engine::TextLabel* count = LivesCount.Get())
        count->gameObject().SetActive(mode != LivesDisplayMode::Unlimited);
    if (engine::TextLabel* timer = LivesTimer.Get()) {
        const TimerLayout layout = LayoutOf(mode);
        timer->SetCharacterSize(layout.size);
        timer->SetAlignment(layout.alignment);
        engine::Vec3 at = timer->transform().LocalPosition();
        at.x = layout.x;
        timer->transform().SetLocalPosition(at);
    }
}

// Reads the status afresh instead of using displayMode, which can lag behind by a refresh
// interval; a life gained since then may have filled the counter.
void MapLivesDisplay::AddLifes() {
    if (HasActiveDialog()) return;
    if (ReadLivesView(persistence::LifeStatusHelper::Instance()).mode != LivesDisplayMode::TimeLeft)
        return;
    Open(shell::DialogName::NoLivesLeftDialog);
}

// Coins can be bought in any lives mode, so an active dialog is the one thing that blocks this.
void MapLivesDisplay::AddCoins() {
    if (HasActiveDialog()) return;
    Open(shell::DialogName::BuyCoinsDialog);
}

// Both buttons share the one record. If no dialog was shown it is cleared, so an earlier dialog is
// not mistaken for the current one.
void MapLivesDisplay::Open(shell::DialogName name) {
    shell::Dialog* shown = MapManager::ShowLibraryDialog(name);
    anActiveDialog = shown != nullptr ? &shown->gameObject() : nullptr;
}

}  // namespace map
