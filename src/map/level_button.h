#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>
#include <string_view>

namespace engine {
class TextLabel;
}

namespace map {

class MapLevelNode;
class MapManager;
class NewMapPage;

// The big "Level N" button under the road: it plays the level to play next. Right after a first
// win it still reads the level just won until the unlock animation changes the text; a press in
// between still plays the new level.
class LevelButton final : public engine::Component {
public:
    static constexpr std::string_view kLevelTerm = "Level";

    void PrepareButton(int levelNo, MapManager& mapManager);
    void UpdateButtonText(bool forceCurrentLevel);
    // The unlock animation of the current level's road button.
    void PlayButtonAnimation();
    void OnLevelButtonClick();

    [[nodiscard]] int LevelNo() const { return _levelNo; }
    [[nodiscard]] std::string Text() const;

    engine::Handle<engine::TextLabel> LevelButtonText;
    // The road button that animates for this one; none past the last level.
    engine::Handle<NewMapPage> CurrentPage;  // whose road holds the level's button

private:
    engine::Handle<MapManager> _mapManager;
    int _levelNo = 1;
};

// Hears the unlock clip's events on the road button's art.
class LevelButtonAnimationController final : public engine::Component {
public:
    static constexpr std::string_view kStartParticles = "StartParticles";
    static constexpr std::string_view kChangeLevelText = "ChangeLevelText";

    void OnAnimationEvent(std::string_view name);
    void StartParticles();
    void ChangeLevelText();

    engine::Handle<LevelButton> Button;
    engine::Handle<MapLevelNode> Node;
};

}  // namespace map
