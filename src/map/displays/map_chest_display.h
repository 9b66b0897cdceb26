#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "shell/buttons/base_button.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace map {

enum class MapChestState : std::int32_t { Initial = 0, Collect = 1, Open = 2 };

// A chest on the map: it bounces while it can be pressed and plays the click.
class MapChestButton final : public shell::BaseButton {
public:
    static constexpr float kPressedScale = 0.94f;

    void ButtonDown() override;
    void ButtonUp(bool validClick) override;
    void PerformAction() override;

    bool CanBeAnimated = true;
    std::function<void()> m_OnClick;
};

// What the two chest displays share: the collect and open looks, a one-shot click callback
// for the map's flow, and a glow while a chest waits to be opened.
class MapChestDisplay : public engine::Component {
public:
    static constexpr float kGlowScale = 0.9f;
    static constexpr float kGlowSeconds = 0.6f;
    // Half-cycles of the pulse, an even count so it comes to rest at full size. An endless pulse
    // would keep an idle map repainting; a resume from pause starts it again.
    static constexpr int kGlowLoops = 12;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    virtual void UpdateDisplay() = 0;
    void SetClickOnceCallback(std::function<void()> callback) {
        clickOnceCallback = std::move(callback);
    }
    void OnClickOnce();
    void ChangeButtonDepth(float z);
    void IncreaseSortingOrder(int amount);
    void PlayGlowAnimation(bool play);
    void ResetOpenAnimations();
    [[nodiscard]] MapChestState State() const { return currentState; }

    engine::Handle<MapChestButton> OpenButton;
    engine::Handle<engine::GameObject> OpenContent;
    engine::Handle<engine::GameObject> CollectContainer;
    // Bursts as the chest turns open.
    engine::Handle<engine::ParticleSystem> OpenParticle;
    std::vector<engine::Handle<engine::SpriteRenderer>> SpriteRenderers;
    std::vector<engine::Handle<engine::TextLabel>> TextRenderers;

protected:
    void PlayOpenParticle();

    MapChestState currentState = MapChestState::Initial;

private:
    std::function<void()> clickOnceCallback;
    engine::Tween glow;
};

// Stars won toward the star chest, "n/20"; open when twenty are in and none still flying.
class StarChestDisplay final : public MapChestDisplay {
public:
    void Start() override;
    void UpdateDisplay() override;
    void OnClick();
    // Holds k stars back from the count while they fly in.
    void DecreaseStarCount(int k);
    // One flying star landed; the last one opens a full chest.
    void IncreaseStarCount(bool last);
    void IncreaseUpdateStarCount();

    engine::Handle<engine::GameObject> CollectContent;
    engine::Handle<engine::TextLabel> CollectedStarCount;
    // Bursts as each flying star lands.
    engine::Handle<engine::ParticleSystem> StarHitParticle;

private:
    void SetState(MapChestState state);
    void ShowCount(int shown);

    int currentStarCount = 0;
    int tempCount = 0;
    engine::Tween punch;
};

// The next level chest ("Level 20"), open once the map's flow finds it due, until tapped.
class PlimChestDisplay final : public MapChestDisplay {
public:
    static constexpr std::string_view kOpenNotClickedKey = "FennoGiftOpenNotClicked";
    static constexpr std::string_view kLevelKey = "Map_ChestLevel";

    void Start() override;
    void UpdateDisplay() override { UpdateDisplayWithGlowAnimation(false); }
    void UpdateDisplayWithGlowAnimation(bool animateWithParticle);
    void OnClick();
    void ClaimCallback();

    engine::Handle<engine::TextLabel> level;

private:
    void SetState(MapChestState state);
    int currentChestLevel = 0;
};

// The level of the next level chest: `nextLevel` is the level to play, `claimed` the last chest
// claimed.
[[nodiscard]] int NextChestLevel(int nextLevel, int claimed);

}  // namespace map
