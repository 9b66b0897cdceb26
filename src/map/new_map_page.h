#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "map/map_layout.h"
#include "map/map_level_node.h"
#include "shell/scrolls/pooled_vertical_scroll_controller.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace shell {
class VerticalScrollController;
}

namespace map {

class LevelButton;
class MapManager;

// The map's page: the road with a button per level over the episodes' art (in a container its
// scroller moves), the header above it and the level button below. Only the stretch of road near
// the view is kept active, and only the level buttons in view live: they are pooled rows of a
// list, level 450 first, handed their level as they scroll in.
class NewMapPage final : public engine::Component {
public:
    // The header's and the bottom group's centres from the view's edges, at scale 1.
    static constexpr float kTopInset = 0.8f;
    static constexpr float kBottomInset = 1.05f;
    // A press becomes a drag once it has moved this far (world units).
    static constexpr float kDragStart = 0.15f;
    // Rows kept alive beyond the view's edges, in world units: a button never pops in sight.
    static constexpr float kRowMargin = 1.5f;

    // One stretch of road: its art, road pieces and signs. The road and signs are made and the
    // art decoded the first time the stretch comes near the view, so episodes the player never
    // scrolls to cost nothing; art far from the view is let go again.
    struct Stretch {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> art;  // widened to cover a wide screen
        float bottom = 0;
        float top = 0;
        std::string artPath;
        bool artLoaded = false;
        std::function<void()> build;  // makes the road pieces and the signs
        bool built = false;
    };

    void LateUpdate() override;
    void OnDestroy() override;
    // Makes the road's pooled list of level buttons from `node` (once, by the builder).
    void InitNodes(const engine::Prefab& node);

    [[nodiscard]] bool IsReady() const { return _isReady; }
    // Sets every road button from the player's progress and the level button for `levelNo`, lays
    // the header and bottom groups out at `scale`, and brings `levelNo` into view.
    void Prepare(int levelNo, float scale);
    // The current level's button has played its unlock: it and its row show it open from now.
    void ShowUnlocked(int levelNo);
    // The episode's art; `callback` (when given) runs before the page reports ready.
    void LoadMapAsset(int id, const std::function<void()>& callback);

    // Wakes the stretches in view after the road moved.
    void ApplyScroll();
    // The road's offset: its container's y on screen.
    [[nodiscard]] float Offset() const;
    // The live button of a level; none while it is out of view.
    [[nodiscard]] MapLevelNode* NodeOf(int levelNo) const;
    // What a level's button shows (live or not); none outside 1..450.
    [[nodiscard]] std::optional<LevelNodeData> NodeData(int levelNo) const;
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

    engine::Handle<shell::VerticalScrollController> Scroller;

    // Filled by the page's builder.
    std::vector<Stretch> Stretches;

private:
    using NodeList = shell::PooledVerticalScrollController<LevelNodeData, MapLevelNode>;

    void LayOut(float scale);
    // Bounds for the current view, keeping the road where it was.
    void ResetScroll();
    // How many rows the view needs, from its height.
    void SetRowParameters();
    // Taps off (the map's flow runs): the road holds still, unless a dialog already holds it.
    void HoldScrollWhileTapsAreOff();
    static void LoadArt(Stretch& stretch);
    // Clears the stretch's art; ApplyScroll lets the sprite go once no stretch shows it.
    static void ReleaseArt(Stretch& stretch);
    static void Build(Stretch& stretch);
    // The current level's ring and pin move while it is on screen and no dialog covers the map.
    void ShowCurrentExtras();

    bool _isReady = false;
    int _currentLevelNo = 0;
    bool _dialogUp = false;
    bool _heldForTaps = false;
    std::optional<float> _appliedOffset;
    std::unique_ptr<NodeList> _nodes;
    std::vector<LevelNodeData> _nodeData;  // level n at n - 1
    float _fittedHalfHeight = 0;
    float _fittedAspect = 0;
};

}  // namespace map
