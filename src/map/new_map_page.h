#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "map/map_layout.h"
#include "map/map_level_node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace map {

class LevelButton;
class MapLevelNode;
class MapManager;

// The map's page: the road with a button per level over the episodes' art (in a container the
// drag moves), the header above it and the level button below. Only the stretch of road near the
// view is kept active.
class NewMapPage final : public engine::Component {
public:
    // The header's and the bottom group's centres from the view's edges, at scale 1.
    static constexpr float kTopInset = 0.8f;
    static constexpr float kBottomInset = 1.05f;

    // One stretch of road: its art, road pieces and buttons. The road and its buttons are made
    // and the art decoded the first time the stretch comes near the view, so episodes the player
    // never scrolls to cost nothing; art far from the view is let go again.
    struct Stretch {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> art;  // widened to cover a wide screen
        float bottom = 0;
        float top = 0;
        std::string artPath;
        bool artLoaded = false;
        std::function<void()> build;  // makes the road pieces, the buttons and the signs
        bool built = false;
    };

    void LateUpdate() override;

    [[nodiscard]] bool IsReady() const { return _isReady; }
    // Sets every road button from the player's progress and the level button for `levelNo`, lays
    // the header and bottom groups out at `scale`, and brings `levelNo` into view.
    void Prepare(int levelNo, float scale);
    // The episode's art; `callback` (when given) runs before the page reports ready.
    void LoadMapAsset(int id, const std::function<void()>& callback);

    [[nodiscard]] DragScroll& Scroll() { return *_scroll; }
    // Moves the road to the scroll's offset and wakes the stretches in view.
    void ApplyScroll();
    // Makes the node's stretch first when it is not made yet; none outside the road.
    [[nodiscard]] MapLevelNode* NodeOf(int levelNo);
    // Scales the backdrop to cover the view.
    void FitBackdrop();

    engine::Handle<engine::SpriteRenderer> BackgroundImage;  // the backdrop behind the road
    std::string BackdropPath;                                // its art, which always stays
    engine::Handle<engine::GameObject> Container;            // the road, moved by the drag
    engine::Handle<engine::GameObject> TopContainer;
    engine::Handle<engine::GameObject> BottomContainer;
    engine::Handle<MapManager> CurrentMapManager;
    engine::Handle<LevelButton> CurrentLevelButton;
    std::optional<engine::Sprite> CurrentMapSprite;

    // Filled by the page's builder.
    std::vector<engine::Handle<MapLevelNode>> Nodes;  // level n at n - 1
    std::vector<Stretch> Stretches;

private:
    void LayOut(float scale);
    void ResetScroll();
    static void LoadArt(Stretch& stretch);
    void ReleaseArt(Stretch& stretch) const;
    // Makes the stretch's road and buttons, showing the progress Prepare last set.
    void Build(Stretch& stretch);
    void ShowLook(MapLevelNode& node) const;
    // The current level's ring and pin move while it is on screen and no dialog covers the map.
    void ShowCurrentExtras();

    struct NodeLook {
        LevelNodeState state = LevelNodeState::Locked;
        int stars = 0;
        bool lockedLook = false;
    };

    bool _isReady = false;
    int _currentLevelNo = 0;
    std::vector<NodeLook> _looks;  // level n at n - 1, from Prepare
    bool _dialogUp = false;
    std::optional<DragScroll> _scroll;
    float _fittedHalfHeight = 0;
    float _fittedAspect = 0;
};

}  // namespace map
