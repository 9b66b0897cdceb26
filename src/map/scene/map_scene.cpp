/*
 * Builds the map scene in code: it creates the object tree, adds sprites, labels, colliders and
 * components, and connects them through handles. BuildMapScene calls the smaller builders in turn
 * and passes the parts they return to the page, the manager and the animation flow. Clicks go
 * through lambdas that hold handles and do nothing once their target is gone. Road pieces and
 * signs are left as a closure on each stretch, for the page to run later. The manager's object
 * stays inactive until the wiring is done, so its activation has to remain the last step.
 */
#include "map/scene/map_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "map/animations/chest_animations.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/animations/static_map_star_collect_animation.h"
#include "map/displays/map_chest_display.h"
#include "map/displays/map_coins_display.h"
#include "map/displays/map_lives_display.h"
#include "map/level_button.h"
#include "map/level_star.h"
#include "map/map_art.h"
#include "map/map_layout.h"
#include "map/map_level_node.h"
#include "map/map_tutorial.h"
#include "map/new_map_page.h"
#include "map/page/show_skeleton_animation.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_sizer.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/scrolls/not_scrollable_sprite_button.h"
#include "shell/scrolls/vertical_scroll_controller.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace map {
namespace {

// Drawing order on the road (layer "Default") and over it (layer "UI").
enum class RoadOrder : int {
    // Higher values draw over lower ones, and an entry without a number follows on from the one
    // above it: EpisodeEdge is 1, SignText 6, RoadFill 9, Node 20 and Star 26. An entry inserted
    // before one of these shifts it.
    Backdrop = -100,
    Art = 0,
    EpisodeEdge,
    Sign = 5,
    SignText,
    RoadEdge = 8,
    RoadFill,
    Ring = 19,
    Node,
    Number = 25,
    Star,
    Marker = 30
};
// Two neighbouring values are in use as well: the header bar and the chest glow draw at Bar - 1
// (99), the touch blocker at Text + 1 (121).
enum class PanelOrder : int { Bar = 100, Item = 110, Text = 120 };

constexpr int kFontPixels = 64;
// The header's buttons and chests, from the gear down to the wheel.
constexpr engine::Vec3 kBlockerCentre{0.0f, -1.75f, 0.0f};
// Around the centre above, this covers x -3.5 to 3.5 and y 0.65 down to -4.15 in the top
// container. The lowest button, at y -3.5 with a touch area of 0.95, ends at -3.975, so a button
// placed lower needs a taller blocker.
constexpr engine::Vec2 kBlockerSize{7.0f, 4.8f};
constexpr float kNodeSize = 0.96f;
constexpr float kRoadStep = 0.5f;  // road pieces per level: one every half level
constexpr float kRoadStart = -1.5f;
constexpr float kRoadPieceLength = 1.0f;  // the road sprites' drawn length
// Added to each piece's length. A piece is centred between its two points, so it runs 0.06 past
// either one and covers the gap where neighbours meet at an angle.
constexpr float kRoadOverlap = 0.12f;
constexpr float kSignSide = 2.45f;
constexpr float kSignReach = 0.9f;  // levels either side of the first that the sign may move
constexpr engine::Color kRoadEdge = engine::Color::FromHex(0x8A6A4A);
constexpr engine::Color kSignText = engine::Color::FromHex(0x5A3418);
constexpr engine::Color kCounterText = engine::Color::White();
constexpr engine::Color kPlayText = engine::Color::White();

engine::GameObject& SpriteObject(std::string name, engine::GameObject& parent,
                                 engine::Sprite sprite, engine::Vec3 position,
                                 std::string_view layer, int order) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    AddSprite(object, sprite, layer, order);
    return object;
}

engine::GameObject& SpriteObject(std::string name, engine::GameObject& parent,
                                 std::string_view path, engine::Vec3 position,
                                 std::string_view layer, int order) {
    return SpriteObject(std::move(name), parent, engine::LoadSprite(path), position, layer, order);
}

engine::TextLabel& AddText(std::string name, engine::GameObject& parent, engine::Vec3 position,
                           float size, std::string_view font, engine::Color color,
                           std::string_view layer, int order) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetFont(font, kFontPixels);
    label.SetCharacterSize(size);
    label.SetColor(color);
    label.SetSortingLayerId(Layer(layer));
    label.SetSortingOrder(order);
    return label;
}

template <class Order>
int At(Order order) {
    // A scoped enum doesn't convert to int by itself; going through this also lets callers add to
    // an order, as in At(PanelOrder::Text) + 1.
    return static_cast<int>(order);
}

// A touch area the router answers while no dialog shows.
template <class Button>
Button& AddButton(engine::GameObject& object, engine::Vec2 size) {
    // The object gets three things: the listener's tag, a collider that gives the touch area its
    // size, and the button that holds the click handler. The button is returned so that the caller
    // can set m_OnClick.
    object.SetTag(std::string(shell::SpriteButtonListener::kSpriteButtonTag));
    object.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return object.AddComponent<Button>();
}

// The unlock: a shake, a squeeze and a pop; the sparkles and the new texts come at the pop.
engine::AnimatorController UnlockAnimation() {
    // Keys are pairs of time and value. The scale dips to 0.82 at 0.2, peaks at 1.32 at 0.38 and
    // settles at 1.0 at the end, while the shake is over by 0.3. Both tracks end on their resting
    // value, so the node isn't left tilted or resized.
    engine::AnimationClip unlock;
    unlock.length = 1.0f;
    unlock.scale = {{0.0f, 1.0f},   {0.2f, 0.82f},  {0.38f, 1.32f},
                    {0.56f, 0.94f}, {0.74f, 1.06f}, {1.0f, 1.0f}};
    unlock.rotation = {{0.0f, 0.0f},   {0.06f, -12.0f}, {0.12f, 12.0f},
                       {0.18f, -8.0f}, {0.24f, 6.0f},   {0.3f, 0.0f}};
    // The text change is timed to the scale's peak at 0.38, and the particles start just before
    // it. Moving the peak key means moving these two with it.
    unlock.events = {{0.36f, std::string(LevelButtonAnimationController::kStartParticles)},
                     {0.38f, std::string(LevelButtonAnimationController::kChangeLevelText)}};
    engine::AnimatorController controller;
    // Idle has an empty clip. The unlock returns to it by exit time, so whoever starts the unlock
    // needn't end it.
    controller.states = {{std::string(MapLevelNode::kIdleState), {}, 1.0f},
                         {std::string(MapLevelNode::kUnlockState), std::move(unlock), 1.0f}};
    controller.transitions = {{std::string(MapLevelNode::kUnlockState),
                               std::string(MapLevelNode::kIdleState),
                               {},
                               /*hasExitTime=*/true}};
    return controller;
}

// Ring, stars, marker and button sit on the root, but the number hangs on the art object, which
// also carries the animator. The unlock therefore squeezes and shakes art and number together and
// leaves the rest still.
void BuildNode(engine::GameObject& object) {
    auto& node = object.AddComponent<MapLevelNode>();
    engine::GameObject& ring =
        SpriteObject("Ring", object, art::kNodeRing, {}, "Default", At(RoadOrder::Ring));
    node.Ring = engine::Handle<engine::GameObject>(ring);
    engine::GameObject& artObject =
        SpriteObject("Art", object, art::kNodeLocked, {}, "Default", At(RoadOrder::Node));
    node.Art = artObject.GetComponent<engine::SpriteRenderer>();
    node.Number =
        AddText("Number", artObject, {0, 0.02f, 0}, MapLevelNode::kNumberSize, engine::kFontBold,
                engine::Color::White(), "Default", At(RoadOrder::Number));
    auto& animator = artObject.AddComponent<engine::Animator>();
    animator.SetController(UnlockAnimation());
    node.CurrentAnimator = engine::Handle<engine::Animator>(animator);
    auto& events = artObject.AddComponent<LevelButtonAnimationController>();
    events.Node = engine::Handle<MapLevelNode>(node);
    node.Events = engine::Handle<LevelButtonAnimationController>(events);
    // Captures a handle, not a reference, so an event that comes after the controller is gone is
    // dropped.
    animator.SetEventHandler(
        [handle = engine::Handle<LevelButtonAnimationController>(events)](std::string_view name) {
            if (LevelButtonAnimationController* controller = handle.Get())
                controller->OnAnimationEvent(name);
        });

    // Three stars in an arc, the middle one 0.11 higher and the outer two tilted 22 degrees either
    // way. The loop reads both arrays up to MapLevelNode::kMaxStars, so raising that count needs
    // more entries here.
    constexpr engine::Vec3 kStarAt[] = {{-0.38f, 0.47f, 0}, {0, 0.58f, 0}, {0.38f, 0.47f, 0}};
    constexpr float kStarTilt[] = {22.0f, 0.0f, -22.0f};
    for (int i = 0; i < MapLevelNode::kMaxStars; ++i) {
        engine::GameObject& star = SpriteObject(fmt::format("Star{}", i), object, art::kStarOff,
                                                kStarAt[i], "Default", At(RoadOrder::Star));
        star.transform().SetLocalRotation(kStarTilt[i]);
        node.StarSprites[static_cast<std::size_t>(i)] = star.GetComponent<engine::SpriteRenderer>();
    }
    engine::GameObject& marker =
        SpriteObject("Marker", object, art::kMarker, {}, "Default", At(RoadOrder::Marker));
    marker.transform().SetLocalScale(0.85f);
    node.Marker = engine::Handle<engine::GameObject>(marker);

    auto& button = AddButton<shell::EventBasedSpriteButton>(object, {kNodeSize, kNodeSize});
    // No level is known here, so the click only forwards to the node, which answers for whichever
    // level it holds at the time of the tap.
    button.m_OnClick = [handle = engine::Handle<MapLevelNode>(node)] {
        if (MapLevelNode* pressed = handle.Get()) pressed->OnClick();
    };
    node.Button = engine::Handle<shell::BaseButton>(button);
}

// Two pieces per step, the edge under every fill, so the joints never show.
void BuildRoadPieces(engine::GameObject& parent, float from, float to) {
    // The small margin stops float rounding from adding a piece that starts at `to`. From 0.5 to
    // 2.5 the loop runs at 0.5, 1.0, 1.5 and 2.0, which makes eight sprites, an edge and a fill
    // each time.
    for (float t = from; t < to - 0.001f; t += kRoadStep) {
        const engine::Vec2 a = MapLayout::RoadPoint(t);
        const engine::Vec2 b = MapLayout::RoadPoint(t + kRoadStep);
        const engine::Vec2 d{b.x - a.x, b.y - a.y};
        // For the points (0, 0) and (0.3, 0.4) the straight distance is 0.5, so the length is
        // 0.62, the angle about 53 degrees and the middle (0.15, 0.2).
        const float length = std::sqrt(d.x * d.x + d.y * d.y) + kRoadOverlap;
        const float angle = std::atan2(d.y, d.x) / engine::kDegreesToRadians;
        const engine::Vec3 middle{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0};
        for (const bool edge : {true, false}) {
            engine::GameObject& piece =
                SpriteObject(edge ? "RoadEdge" : "Road", parent, art::kRoad, middle, "Default",
                             At(edge ? RoadOrder::RoadEdge : RoadOrder::RoadFill));
            piece.transform().SetLocalRotation(angle);
            // Only x stretches with the length. The fill is 0.7 as high as its edge, which leaves
            // 0.15 of the height showing as a border on either side.
            piece.transform().SetLocalScale({length / kRoadPieceLength, edge ? 1.0f : 0.7f, 1});
            if (edge) piece.GetComponent<engine::SpriteRenderer>()->SetColor(kRoadEdge);
        }
    }
}

void BuildSign(engine::GameObject& parent, int episodeNo) {
    // On the right, clear of the header's side buttons, where the road swings furthest left
    // around the episode's first level.
    const float first = static_cast<float>(GetLevelsForEpisode(episodeNo).first);
    // Samples the road every tenth of a level and keeps the leftmost point; on a tie the lower t
    // wins. For an episode that starts at level 11 this looks from 10.1 to about 11.9. Only the y
    // of the result is used, since kSignSide fixes the x.
    engine::Vec2 at = MapLayout::RoadPoint(first - kSignReach);
    for (float t = first - kSignReach; t <= first + kSignReach; t += 0.1f) {
        const engine::Vec2 point = MapLayout::RoadPoint(t);
        if (point.x < at.x) at = point;
    }
    engine::GameObject& sign = SpriteObject(fmt::format("Sign_{}", episodeNo), parent, art::kSign,
                                            {kSignSide, at.y, 0}, "Default", At(RoadOrder::Sign));
    // Both lines on the board's light face, which spans y -0.06 to 0.47 of the sign.
    engine::TextLabel& title = AddText("Episode", sign, {0, 0.31f, 0}, 0.19f, engine::kFontBold,
                                       kSignText, "Default", At(RoadOrder::SignText));
    title.SetText(engine::Localization::Text("Map_Episode") + " " +
                  shell::IntExtensions::FormatInt(episodeNo));
    engine::TextLabel& name = AddText("Name", sign, {0, 0.09f, 0}, 0.14f, engine::kFontBold,
                                      kSignText, "Default", At(RoadOrder::SignText));
    name.SetText(std::string(art::Episode(episodeNo).name));
}

void BuildRoad(NewMapPage& page, engine::GameObject& container) {
    constexpr int kLevels = MapManager::TOTAL_LEVEL_COUNT;
    constexpr int kPerTile = MapLayout::kLevelsPerTile;
    // One stretch below level 1 and one above the last, so the art reaches past the road's ends.
    for (int k = -1; k <= kLevels / kPerTile; ++k) {
        // If a tile held 10 levels, k = 0 would cover levels 1 to 10 from y 0 up, k = 1 would
        // start at level 11 one tile height higher, and k = -1 would give first = -9, below level
        // 1.
        const int first = k * kPerTile + 1;
        const float bottom = static_cast<float>(k) * MapLayout::kTileHeight;
        const float top = bottom + MapLayout::kTileHeight;
        engine::GameObject& stretch =
            engine::CreateGameObject(fmt::format("Stretch_{}", k), &container);
        // A stretch beyond either end has no level of its own, so the clamp lends it the episode
        // of level 1 or of the last level.
        const int episode = GetMapIdForLevel(std::clamp(first, 1, kLevels));
        // The page gives the art its sprite once the stretch comes near the view.
        engine::GameObject& artObject =
            SpriteObject("Art", stretch, engine::Sprite{}, {0, (bottom + top) * 0.5f, 0}, "Default",
                         At(RoadOrder::Art));
        // Each episode's ground runs a little over the one before it, in a wave.
        if (first > 1 && first <= kLevels && GetLevelsForEpisode(episode).first == first) {
            // Made only where an episode starts exactly on a stretch's first level; level 1 has no
            // episode below it and gets none. The edge hangs half a tile height below the art's
            // centre, on the stretch's lower border, in the sky colour of the episode that begins
            // there.
            engine::GameObject& edge = SpriteObject("EpisodeEdge", artObject, art::kEpisodeEdge,
                                                    {0, -MapLayout::kTileHeight * 0.5f, 0},
                                                    "Default", At(RoadOrder::EpisodeEdge));
            edge.GetComponent<engine::SpriteRenderer>()->SetColor(art::Episode(episode).sky);
        }
        // The road and its signs are made once the stretch comes near the view; its level
        // buttons are the pooled rows of the page's list.
        const auto build = [first, stretchHandle = engine::Handle<engine::GameObject>(stretch)] {
            // The closure runs after this function has returned, so it holds `first` by value and
            // the stretch by handle, and makes nothing if the stretch is gone.
            engine::GameObject* object = stretchHandle.Get();
            if (object == nullptr) return;
            // Stretches meet halfway between two levels, so no piece is made twice. With 10 levels
            // to a tile, first = 11 gives 10.5 to 20.5, and first = -9 gives kRoadStart to 0.5.
            // Above a last level of 100, first = 101 gives 100.5 to 100, an empty range that makes
            // no road.
            const float from = std::max(kRoadStart, static_cast<float>(first) - 0.5f);
            const float to =
                std::min(static_cast<float>(kLevels), static_cast<float>(first + kPerTile) - 0.5f);
            if (to > from) BuildRoadPieces(*object, from, to);
            // Unlike the ground's edge, a sign is made for an episode that starts anywhere in the
            // stretch. The bounds skip numbers below 1 and past the last level, which the outer
            // stretches contain.
            for (int levelNo = std::max(1, first); levelNo < first + kPerTile && levelNo <= kLevels;
                 ++levelNo) {
                if (GetLevelsForEpisode(GetMapIdForLevel(levelNo)).first == levelNo)
                    BuildSign(*object, GetMapIdForLevel(levelNo));
            }
        };
        page.Stretches.push_back({.object = engine::Handle<engine::GameObject>(stretch),
                                  .art = engine::Handle<engine::GameObject>(artObject),
                                  .bottom = bottom,
                                  .top = top,
                                  .artPath = art::EpisodeBackground(episode),
                                  .artLoaded = false,
                                  .build = build,
                                  .built = false});
    }
}

// A chequered flag beside the road's first levels, for players who have only just set out.
void BuildStartFlag(engine::GameObject& road) {
    // The flag shows for 0 to 9 levels won; from 10 on it switches itself off when enabled.
    constexpr int kHiddenFromWon = 10;
    constexpr float kBeside = -1.45f;
    const engine::Vec2 first = MapLayout::LevelPosition(1);
    engine::GameObject& flag =
        SpriteObject("StartFlag", road, art::kStartFlag, {first.x + kBeside, first.y + 0.25f, 0},
                     "Default", At(RoadOrder::Sign));
    flag.AddComponent<ShowSkeletonAnimation>(0, kHiddenFromWon);
}

template <class Handler>
void RoundButton(std::string name, engine::GameObject& parent, engine::Vec3 at,
                 std::string_view icon, Handler handler) {
    engine::GameObject& object =
        SpriteObject(std::move(name), parent, art::kRoundButton, at, "UI", At(PanelOrder::Bar));
    SpriteObject("Icon", object, icon, {}, "UI", At(PanelOrder::Item));
    auto& button = AddButton<shell::EventBasedSpriteButton>(object, {0.95f, 0.95f});
    button.m_OnClick = std::move(handler);
}

struct CounterParts {
    engine::GameObject& object;
    engine::GameObject& icon;
};

CounterParts Counter(std::string name, engine::GameObject& parent, engine::Vec3 at,
                     std::string_view icon) {
    engine::GameObject& object =
        SpriteObject(std::move(name), parent, art::kCounter, at, "UI", At(PanelOrder::Bar));
    return {object,
            SpriteObject("Icon", object, icon, {-0.78f, 0.02f, 0}, "UI", At(PanelOrder::Item))};
}

engine::TextLabel& CounterText(std::string name, engine::GameObject& parent, engine::Vec3 at,
                               float size) {
    return AddText(std::move(name), parent, at, size, engine::kFontBold, kCounterText, "UI",
                   At(PanelOrder::Text));
}

engine::GameObject& PlusButton(engine::GameObject& parent, std::function<void()> handler) {
    engine::GameObject& plus =
        SpriteObject("Add", parent, art::kPlusButton, {0.9f, 0.0f, 0}, "UI", At(PanelOrder::Item));
    AddButton<shell::EventBasedSpriteButton>(plus, {0.6f, 0.6f}).m_OnClick = std::move(handler);
    return plus;
}

MapCoinsDisplay& BuildCoins(engine::GameObject& top) {
    const CounterParts parts = Counter("Coins", top, {0.45f, 0.05f, 0}, art::kCoin);
    auto& coins = parts.object.AddComponent<MapCoinsDisplay>();
    coins.CoinText = CounterText("Value", parts.object, {0.1f, 0.0f, 0}, 0.34f);
    coins.CoinTransform = parts.icon;
    // Keeps the template's address, so the template has to stay alive as long as the display uses
    // it.
    coins.CoinCollectParticle = &CoinCollectParticleTemplate();
    return coins;
}

// The count and the unlimited heart share the icon's place, so the heart starts hidden, as does
// the plus button beside the lives. Both plus buttons, here and on the coin counter, call the
// lives display, which is why the coins' button is added in this function and not in BuildCoins.
void BuildLives(engine::GameObject& top, MapCoinsDisplay& coins) {
    engine::GameObject& object = Counter("Lives", top, {-2.0f, 0.05f, 0}, art::kHeart).object;
    auto& lives = object.AddComponent<MapLivesDisplay>();
    lives.CurrentMapCoinsDisplay = coins;
    lives.LivesTimer = CounterText("Timer", object, {0.12f, 0.0f, 0}, MapLivesDisplay::kTimerSize);
    lives.LivesCount = CounterText("Count", object, {-0.78f, 0.04f, 0}, 0.28f);
    engine::GameObject& unlimited = SpriteObject("Unlimited", object, art::kHeartUnlimited,
                                                 {-0.78f, 0.02f, 0}, "UI", At(PanelOrder::Text));
    unlimited.SetActive(false);
    lives.UnlimitedLifeImage = unlimited;
    const engine::Handle<MapLivesDisplay> self(lives);
    engine::GameObject& add = PlusButton(object, [self] {
        if (MapLivesDisplay* display = self.Get()) display->AddLifes();
    });
    add.SetActive(false);
    lives.AddLivesButton = add;
    (void)PlusButton(coins.gameObject(), [self] {
        if (MapLivesDisplay* display = self.Get()) display->AddCoins();
    });
}

// Sparks off a chest, above it also while the chest is lifted over the map's dim.
engine::ParticleSystem& ChestBurst(std::string name, engine::GameObject& parent, int count,
                                   float speed) {
    engine::ParticleSettings s = GoldSparks(count, {speed, speed * 2.0f});
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    auto& system = object.AddComponent<engine::ParticleSystem>(std::move(s));
    system.SetSortingLayerId(Layer("UI"));
    system.SetSortingOrder(At(PanelOrder::Text) + PlimChestAnimation::kLiftedSorting + 1);
    return system;
}

// Lays out both states of a chest: the closed one under Collect, the open one with its glow under
// Open. Only the closed one shows at first. SpriteRenderers is filled in the order closed chest,
// glow, open chest, and code that reads it by index depends on that order.
template <class Display>
Display& ChestDisplay(std::string name, engine::GameObject& top, engine::Vec3 at,
                      std::string_view closed) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &top);
    object.transform().SetLocalPosition(at);
    auto& display = object.AddComponent<Display>();
    engine::GameObject& collect = engine::CreateGameObject("Collect", &object);
    engine::GameObject& open = engine::CreateGameObject("Open", &object);
    display.CollectContainer = collect;
    display.OpenContent = open;
    display.SpriteRenderers.push_back(
        SpriteObject("Chest", collect, closed, {}, "UI", At(PanelOrder::Bar))
            .template GetComponent<engine::SpriteRenderer>());
    // The glow sits behind the open chest, which the display's pulse carries along.
    display.SpriteRenderers.push_back(
        SpriteObject("Glow", open, art::kChestGlow, {}, "UI", At(PanelOrder::Bar) - 1)
            .template GetComponent<engine::SpriteRenderer>());
    display.SpriteRenderers.push_back(
        SpriteObject("Chest", open, art::kChestOpen, {}, "UI", At(PanelOrder::Bar))
            .template GetComponent<engine::SpriteRenderer>());
    open.SetActive(false);
    display.OpenParticle = ChestBurst("OpenParticle", object, 14, 1.6f);
    object.SetTag(std::string(shell::SpriteButtonListener::kSpriteButtonTag));
    object.AddComponent<engine::BoxCollider2D>().SetSize({0.95f, 0.95f});
    auto& button = object.AddComponent<MapChestButton>();
    display.OpenButton = button;
    button.m_OnClick = [self = engine::Handle<Display>(display)] {
        if (Display* pressed = self.Get()) pressed->OnClick();
    };
    return display;
}

struct Chests {
    StarChestDisplay& stars;
    PlimChestDisplay& level;
};

Chests BuildChests(engine::GameObject& top) {
    auto& stars =
        ChestDisplay<StarChestDisplay>("StarChest", top, {2.6f, -2.7f, 0}, art::kStarChest);
    // Made under the closed chest's container, so the count disappears with it when the container
    // is hidden. Texts are listed in TextRenderers, apart from the sprites.
    stars.CollectedStarCount =
        CounterText("Count", *stars.CollectContainer.Get(), {0.0f, -0.44f, 0}, 0.22f);
    stars.TextRenderers.push_back(stars.CollectedStarCount);
    // Finds the closed chest by the name ChestDisplay gave it. If that name changes, the check
    // fails and CollectContent stays unset without an error.
    if (engine::GameObject* chest = stars.CollectContainer->FindChild("Chest"))
        stars.CollectContent = *chest;
    stars.StarHitParticle = ChestBurst("StarHitParticle", stars.gameObject(), 6, 0.8f);
    auto& level = ChestDisplay<PlimChestDisplay>("LevelChest", top, {2.6f, -1.35f, 0}, art::kChest);
    level.level = CounterText("Level", *level.CollectContainer.Get(), {0.0f, -0.44f, 0}, 0.2f);
    level.TextRenderers.push_back(level.level);
    return {stars, level};
}

Chests BuildHeader(engine::GameObject& top, MapManager& manager) {
    SpriteObject("HeaderBar", top, art::kHeaderBar, {}, "UI", At(PanelOrder::Bar) - 1);
    const engine::Handle<MapManager> self(manager);
    // Turns a manager method without arguments into a click handler. The manager is looked up at
    // each tap, so a tap after it is gone does nothing. Everything is captured by value, since the
    // handlers outlive this function.
    const auto call = [self](void (MapManager::*handler)()) {
        return [self, handler] {
            if (MapManager* m = self.Get()) (m->*handler)();
        };
    };
    // The coins display has to exist first, because the lives display keeps hold of it and adds a
    // plus button to its counter.
    BuildLives(top, BuildCoins(top));
    const Chests chests = BuildChests(top);
    RoundButton("SettingsButton", top, {2.85f, 0.05f, 0}, art::kIconSettings,
                call(&MapManager::OnSettingsClick));
    RoundButton("AchievementButton", top, {-2.9f, -1.3f, 0}, art::kIconTrophy,
                call(&MapManager::OnAchievementClick));
    RoundButton("DailyLoginButton", top, {-2.9f, -2.4f, 0}, art::kIconCalendar,
                call(&MapManager::OnDailyLoginClick));
    RoundButton("TurnTableButton", top, {-2.9f, -3.5f, 0}, art::kIconWheel,
                call(&MapManager::OnTurnTableClick));
    // Clear, above every header button: a tap on it is nobody's.
    engine::GameObject& blocker = SpriteObject("TopPanelBlocker", top, art::kHeaderBar,
                                               kBlockerCentre, "UI", At(PanelOrder::Text) + 1);
    // Alpha 0 hides the sprite but leaves its place in the drawing order, one above the panel's
    // texts. The object gets a collider but neither tag nor button, unlike those that go through
    // AddButton.
    blocker.GetComponent<engine::SpriteRenderer>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    blocker.AddComponent<engine::BoxCollider2D>().SetSize(kBlockerSize);
    manager.TopPanelBlocker = blocker;
    return chests;
}

LevelButton& BuildBottom(engine::GameObject& bottom) {
    engine::GameObject& play =
        SpriteObject("LevelButton", bottom, art::kPlayButton, {}, "UI", At(PanelOrder::Bar));
    auto& levelButton = play.AddComponent<LevelButton>();
    levelButton.LevelButtonText = AddText("Text", play, {0, 0.07f, 0}, 0.5f, engine::kFontBold,
                                          kPlayText, "UI", At(PanelOrder::Text));
    auto& button = AddButton<shell::NotScrollableSpriteButton>(play, {3.8f, 1.25f});
    // The button component only takes the tap; LevelButton, on the same object, decides what it
    // does. It is also what this function returns, as the page and the flow both keep a handle to
    // it.
    button.m_OnClick = [handle = engine::Handle<LevelButton>(levelButton)] {
        if (LevelButton* pressed = handle.Get()) pressed->OnLevelButtonClick();
    };
    return levelButton;
}

}  // namespace

void BuildMapScene(MapHooks hooks) {
    // The level after the highest one won decides the look: with 10 won it is the episode of level
    // 11. The clear colour and the first backdrop both come from it.
    const int episode =
        GetMapIdForLevel(persistence::LevelHelper::Instance().GetHighestLevelUserWon() + 1);
    engine::Engine::Current().GetService<engine::RenderService>().SetClearColor(
        art::Episode(episode).sky);
    (void)shell::DialogLibrary::Ensure();
    engine::CreateGameObject("CameraSizer")
        .AddComponent<shell::CameraSizer>(
            shell::CameraSizerFields{.DesiredWidth = MapLayout::kTileWidth});
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();

    engine::GameObject& managerObject = engine::CreateGameObject("MapManager");
    // Switched off before its components are added, so that the manager and the flow don't become
    // active while their handles are still empty.
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<MapManager>(std::move(hooks));
    auto& flow = managerObject.AddComponent<NewMapAnimationController>();

    engine::GameObject& pageObject = engine::CreateGameObject("NewMapContent");
    auto& page = pageObject.AddComponent<NewMapPage>();
    engine::GameObject& backdrop = engine::CreateGameObject("Backdrop", &pageObject);
    page.BackgroundImage =
        AddSprite(backdrop, art::EpisodeBackground(episode), "Default", At(RoadOrder::Backdrop));
    page.BackdropPath = art::EpisodeBackground(episode);
    // Road, header and bottom are siblings under the page. Only the road becomes the scroller's
    // content further down, so the header and the level button stay put while it moves.
    engine::GameObject& road = engine::CreateGameObject("Road", &pageObject);
    engine::GameObject& top = engine::CreateGameObject("TopContainer", &pageObject);
    engine::GameObject& bottom = engine::CreateGameObject("BottomContainer", &pageObject);
    LevelButton& levelButton = BuildBottom(bottom);
    const Chests chests = BuildHeader(top, manager);
    BuildRoad(page, road);
    BuildStartFlag(road);
    page.Container = engine::Handle<engine::GameObject>(road);
    page.TopContainer = engine::Handle<engine::GameObject>(top);
    page.BottomContainer = engine::Handle<engine::GameObject>(bottom);
    page.CurrentMapManager = engine::Handle<MapManager>(manager);
    page.CurrentLevelButton = engine::Handle<LevelButton>(levelButton);

    flow.CurrentMapManager = engine::Handle<MapManager>(manager);
    flow.CurrentLevelButton = engine::Handle<LevelButton>(levelButton);
    flow.CurrentMapPage = engine::Handle<NewMapPage>(page);
    flow.CurrentStarChestDisplay = engine::Handle<StarChestDisplay>(chests.stars);
    flow.CurrentPlimChestDisplay = engine::Handle<PlimChestDisplay>(chests.level);
    flow.MapTutorialReference = &MapTutorialTemplate();
    // The won stars rise from the level button and land on the star chest.
    flow.StarCollectStartPosition = engine::Handle<engine::GameObject>(levelButton.gameObject());
    flow.LevelStarTarget = engine::Handle<engine::GameObject>(chests.stars.gameObject());
    for (int i = 0; i < StaticMapStarCollectAnimation::kMaxFlyingStars; ++i) {
        auto* star = LevelStarTemplate().Instantiate().GetComponent<LevelStar>();
        flow.LevelStars.push_back(engine::Handle<LevelStar>(star));
    }
    manager.NewMapContent = engine::Handle<NewMapPage>(page);
    manager.CurrentNewMapAnimationController = engine::Handle<NewMapAnimationController>(flow);
    // The road scrolls under the whole view; its area only measures, so it answers no point
    // query and hides no button.
    engine::GameObject& scrollObject = engine::CreateGameObject("MapScroll");
    auto& area = scrollObject.AddComponent<engine::BoxCollider2D>();
    area.SetEnabled(false);
    auto& scroller = scrollObject.AddComponent<shell::VerticalScrollController>();
    scroller.ScrollArea = area;
    scroller.Content = road;
    scroller.DragTreashold = NewMapPage::kDragStart;
    // Runs once the area, the content and the drag threshold are set; called earlier, it would
    // find them unset.
    scroller.Init();
    page.Scroller = scroller;
    page.InitNodes(LevelNodeTemplate());
    // From here on the manager and the flow are active, so new wiring belongs above this line.
    managerObject.SetActive(true);
}

const engine::Prefab& LevelNodeTemplate() {
    // A function-local static: the prefab is made on the first call and lives until the program
    // ends, so callers may keep the reference.
    static const engine::Prefab prefab("LevelNode", BuildNode);
    return prefab;
}

}  // namespace map
