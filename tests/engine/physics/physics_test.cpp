/*
 * Checks which collider a point query finds: shapes under transforms, stacking order, tags, and
 * colliders that are switched off or destroyed. MakeBox puts a tagged box into the scene and
 * NameUnder turns the query's answer into an object name, so a test reads as a point and the name
 * expected there. Neither helper is given an engine, so each test creates its own before the first
 * object. Most boxes share the origin on purpose, which leaves the stacking rules to pick the
 * winner.
 */
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

BoxCollider2D& MakeBox(std::string name, Vec3 position, std::string tag = "Cell") {
    GameObject& object = CreateGameObject(std::move(name));
    object.SetTag(std::move(tag));
    object.transform().SetPosition(position);
    return object.AddComponent<BoxCollider2D>();
}

// Without a tag all colliders compete. A miss is given as the word none, so no test object may
// have that name.
std::string NameUnder(Vec2 point, std::optional<std::string_view> tag = {}) {
    const Collider2D* hit = Physics2D::OverlapPoint(point, tag);
    return hit != nullptr ? hit->gameObject().Name() : "none";
}

TEST(Physics2D, PointQueryFollowsTheShapeAndItsTransform) {
    Engine engine;
    BoxCollider2D& box = MakeBox("box", {2, 0, 0});
    // Centred on x = 2, the box covers x from 1 to 3 and y from -0.5 to 0.5, so 2.99 hits and 3.01
    // misses.
    box.SetSize({2, 1});
    GameObject& round = CreateGameObject("circle");
    round.transform().SetPosition({-3, 0, 0});
    round.transform().SetLocalScale(2.0f);
    round.AddComponent<CircleCollider2D>().SetRadius(0.5f);  // radius 1 in the world

    struct Case {
        Vec2 point;
        const char* expected;
    };
    // The point {-3.8, 0.8} lies 0.8 from the circle's centre on both axes, about 1.13 away. It is
    // inside the circle's bounding square but outside its radius of 1, so a box test alone would
    // wrongly hit.
    const Case cases[] = {
        {{2, 0}, "box"},         {{2.99f, 0.49f}, "box"}, {{3.01f, 0}, "none"},
        {{2, 0.51f}, "none"},    {{-3, 0.99f}, "circle"}, {{-3.8f, 0.8f}, "none"},
        {{-2.01f, 0}, "circle"}, {{0, 0}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(NameUnder(c.point), c.expected);
    }
    // A rotated box turns with its object.
    box.transform().SetLocalRotation(90.0f);
    // A quarter turn swaps the extents: x now runs from 1.5 to 2.5 and y from -1 to 1.
    EXPECT_EQ(NameUnder({2, 0.9f}), "box");
    EXPECT_EQ(NameUnder({2.9f, 0}), "none");
}

TEST(Physics2D, TopmostWinsByLayerThenOrderThenLatest) {
    Engine engine;
    // The layer table is shared state, so it is put back to its defaults before ids are looked up.
    SortingLayers::Reset();
    const int mechanics = SortingLayers::Instance().NameToId(SortingLayers::kMechanics);
    const int ui = SortingLayers::Instance().NameToId(SortingLayers::kUi);

    BoxCollider2D& plain = MakeBox("plain", {});
    EXPECT_EQ(NameUnder({0, 0}), "plain");
    BoxCollider2D& later = MakeBox("later", {});
    EXPECT_EQ(NameUnder({0, 0}), "later");  // same layer and order: the latest

    BoxCollider2D& ordered = MakeBox("ordered", {});
    ordered.gameObject().AddComponent<SpriteRenderer>().SetSortingOrder(5);
    // Created after the box with order 5, this one would win by age alone; the order is compared
    // first.
    BoxCollider2D& low = MakeBox("low", {});
    low.gameObject().AddComponent<SpriteRenderer>().SetSortingOrder(-1);
    EXPECT_EQ(NameUnder({0, 0}), "ordered");

    BoxCollider2D& mech = MakeBox("mech", {});
    auto& mechSprite = mech.gameObject().AddComponent<SpriteRenderer>();
    mechSprite.SetSortingLayerId(mechanics);
    mechSprite.SetSortingOrder(-100);  // a higher layer beats any order below it
    EXPECT_EQ(NameUnder({0, 0}), "mech");

    BoxCollider2D& top = MakeBox("top", {});
    top.gameObject().AddComponent<SpriteRenderer>().SetSortingLayerId(ui);
    EXPECT_EQ(NameUnder({0, 0}), "top");
    EXPECT_EQ(NameUnder({0, 0}, "Cell"), "top");
    (void)plain;
    (void)later;
}

TEST(Physics2D, TagFilterInactiveAndDestroyedCollidersAreSkipped) {
    Engine engine;
    MakeBox("cell", {});
    BoxCollider2D& button = MakeBox("button", {}, "SpriteButton");
    EXPECT_EQ(NameUnder({0, 0}), "button");
    EXPECT_EQ(NameUnder({0, 0}, "Cell"), "cell");
    EXPECT_EQ(NameUnder({0, 0}, "Nothing"), "none");

    // Tags may change at run time.
    button.gameObject().SetTag("Cell");
    // Both boxes match now, and the button wins as the later one, so the filter must see the tag
    // as it is at the time of the query.
    EXPECT_EQ(NameUnder({0, 0}, "Cell"), "button");

    button.gameObject().SetActive(false);
    EXPECT_EQ(NameUnder({0, 0}), "cell");
    button.gameObject().SetActive(true);
    button.SetEnabled(false);
    EXPECT_EQ(NameUnder({0, 0}), "cell");
    // Enabled again, so that only the destruction below can explain its absence.
    button.SetEnabled(true);

    Destroy(button.gameObject());
    // The step lets the destruction take effect before the query.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(NameUnder({0, 0}), "cell");
}

TEST(Physics2D, ACollidersStackingComesFromTheNearestRendererBelowIt) {
    Engine engine;
    SortingLayers::Reset();
    const int mechanics = SortingLayers::Instance().NameToId(SortingLayers::kMechanics);
    const int ui = SortingLayers::Instance().NameToId(SortingLayers::kUi);

    // Like a cell: the collider on the object, its sprite on a child, a deeper sprite below.
    BoxCollider2D& cell = MakeBox("cell", {});
    GameObject& background = CreateGameObject("Background", &cell.gameObject());
    background.AddComponent<SpriteRenderer>().SetSortingLayerId(mechanics);
    // This sprite sits two levels down, deeper than Background, so Background's layer is the one
    // that should count for the cell.
    GameObject& deep = CreateGameObject("Deep", &CreateGameObject("Holder", &cell.gameObject()));
    deep.AddComponent<SpriteRenderer>().SetSortingLayerId(ui);
    // Created later on the default layer: it wins only if the cell sorts as Default.
    MakeBox("plain", {});
    EXPECT_EQ(NameUnder({0, 0}), "cell");

    // A renderer on the collider's own object comes first.
    cell.gameObject().AddComponent<SpriteRenderer>().SetSortingOrder(-5);
    // The cell's own renderer, on the default layer with order -5, now decides, so the plain box
    // wins although the child's layer is higher.
    EXPECT_EQ(NameUnder({0, 0}), "plain");
}

TEST(Physics2D, ManyCollidersLeaveInAnyOrderAndTheRestStillAnswer) {
    Engine engine;
    constexpr int kCount = 2000;
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < kCount; ++i) {
        // Boxes stand 2 units apart, so a query at one centre doesn't reach the neighbours.
        boxes.push_back(&MakeBox("box" + std::to_string(i), {static_cast<float>(i) * 2, 0, 0}));
    }
    // A third of them leave, scattered through the list (the first and last among them).
    std::vector<bool> gone(kCount, false);
    // The indices jump through the list: 0, 21, 42 and so on. As 7 and 2000 share no factor, no
    // index comes up twice and no box is destroyed twice.
    for (int i = 0; i < kCount; i += 3) {
        const auto index = static_cast<std::size_t>((i * 7) % kCount);
        gone[index] = true;
        Destroy(boxes[index]->gameObject());
    }
    // The loop may not reach the last box, so it is removed here unless it is already gone; a
    // second Destroy on it is avoided.
    if (!gone[kCount - 1]) Destroy(boxes.back()->gameObject());
    gone[kCount - 1] = true;
    engine.Step(1.0f / 60.0f);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NameUnder({static_cast<float>(i) * 2, 0}),
                  gone[static_cast<std::size_t>(i)] ? "none" : "box" + std::to_string(i));
    }
}

TEST(Physics2D, ScaledToNothingHitsNothing) {
    Engine engine;
    BoxCollider2D& box = MakeBox("flat", {});
    // A zero scale can't be inverted to bring the point into the box's own space, and even the
    // exact centre must miss.
    box.transform().SetLocalScale(0.0f);
    EXPECT_EQ(NameUnder({0, 0}), "none");
}

}  // namespace
}  // namespace engine
