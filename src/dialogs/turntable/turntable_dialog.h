#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <string_view>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace dialogs {

inline constexpr int kTurntableSegments = 8;
// Odds of each segment in percent; they add up to 100.
inline constexpr std::array<int, kTurntableSegments> kTurntableOdds{4, 4, 6, 4, 4, 70, 4, 4};
// The segment whose share of 0..99 holds `draw`; none outside 0..99.
[[nodiscard]] int TurntableSegmentOfDraw(int draw);

// The wheel's motion, one step a frame: it speeds up to its top speed, turns whole rounds, and
// from two rounds before its stop slows down, never below a crawl, to stop exactly at `end`.
struct TurntableSpin {
    static constexpr float kTopSpeed = 20.0f;  // degrees a frame
    static constexpr float kSpeedUp = 4.0f;
    static constexpr float kSlowDown = 0.9f;
    static constexpr float kCrawl = 5.0f;
    static constexpr float kSlowingRounds = 720.0f;

    float end = 0.0f;
    float _end = 0.0f;        // the angle turned so far
    float _turnSpeed = 0.0f;  // degrees this frame
    bool add = true;          // speeding up
    bool decrement = false;   // slowing down
    bool turnBool = true;     // turning

    // True on the frame it stops.
    bool Step();
};

// The reward wheel: a spin, paid with a rewarded video (free from level 30 when only an
// interstitial is ready), turns onto a segment drawn in advance by fixed odds; its reward is
// granted once and a message shows it.
class TurntableDialog final : public shell::SimpleDialog {
public:
    static constexpr int kFreeSpinFromLevel = 30;
    static constexpr int kInterstitialAboveLevel = 9;
    static constexpr float kRewardDelaySeconds = 1.5f;
    static constexpr std::string_view kClaimedTitle = "Congratulations";

    void DialogCreated() override;
    void Update() override;
    void OnDialogClosed() override;

    static constexpr const std::array<int, kTurntableSegments>& pro = kTurntableOdds;

    void SpinClicked();
    // Draws the segment and starts the wheel; nothing while a spin runs or its reward waits.
    void StartSpin();

    engine::Handle<engine::GameObject> turnInfo;
    int turnSpeed = static_cast<int>(TurntableSpin::kTopSpeed);

    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] float End() const { return _spin.end; }
    [[nodiscard]] bool Spinning() const { return _spin.turnBool && _claimReward; }
    [[nodiscard]] bool ClaimStarted() const { return _claimReward; }

private:
    engine::Routine SendReward();
    void GrantReward();
    void ShowRewardMessage() const;

    TurntableSpin _spin{.turnBool = false};
    int index = 0;
    int cycleNum = 0;
    int num0 = 0;
    bool _claimReward = false;
    bool _isSkipVideoClaim = false;
    // Granted, its message shows once the wheel has gone.
    bool _rewardGranted = false;
    int _rewardAmount = 1;
};

[[nodiscard]] const engine::Prefab& TurntableDialogTemplate();

}  // namespace dialogs
