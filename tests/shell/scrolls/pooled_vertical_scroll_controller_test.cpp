/*
 * Scrolls a pooled list of 25 rows and checks which rows are alive, what they show and that their
 * objects are reused. Moving the controller and stepping one frame lets the list work out its
 * first index, return rows that left and take them out again for the rows that entered.
 */
#include "shell/scrolls/pooled_vertical_scroll_controller.h"

#include "engine/physics/box_collider_2d.h"
#include "fixtures/shell/dialog_scene.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace shell {
namespace {

class NumberRow final : public VerticalScrollEntry<int> {
public:
    void SetContent(const int& data) override { shown = data; }
    // -1 is no value of the data, which runs from 0 to 24, so a row that got no content stands
    // out.
    int shown = -1;
};

void BuildRow(engine::GameObject& root) {
    root.AddComponent<NumberRow>();
}

// One shared prefab, because the pool counts its copies per prefab and the reuse check asks for
// this one.
const engine::Prefab kRow{"Row", BuildRow};

// 25 rows of height 2, 10 alive at a time.
struct PooledScene {
    PooledScene() {
        engine::GameObject& root = scene.engine.CreateGameObject("Scroll");
        auto& area = root.AddComponent<engine::BoxCollider2D>();
        area.SetSize({6, 8});
        content = &scene.engine.CreateGameObject("Content", &root);
        controller = &root.AddComponent<VerticalScrollController>();
        controller->ScrollArea = area;
        controller->Content = *content;
        // 25 rows of 2 make 50; the size must follow the row count and height used below.
        controller->SetContentSize(50, true);
        list.emplace(*controller, kRow, 10, 1.0f);
        list->SetScrollParameters(10, 2, 0, 0);
        // Subscribed before the data arrives, so an index change reported by the first fill would
        // be recorded too. The callback keeps this, so the scene must stay where it was built.
        list->ListenIndexChange([this](int index) { changes.push_back(index); });
        std::vector<int> data(25);
        std::iota(data.begin(), data.end(), 0);
        list->UpdateDataProvider(data);
    }
    // Half open: Range(3, 13) gives 3 to 12. to must not be below from, as the difference becomes
    // an unsigned size.
    [[nodiscard]] static std::vector<int> Range(int from, int to) {
        std::vector<int> values(static_cast<std::size_t>(to - from));
        std::iota(values.begin(), values.end(), from);
        return values;
    }

    test::DialogScene scene;
    engine::GameObject* content = nullptr;
    VerticalScrollController* controller = nullptr;
    // Optional because the list needs the controller, which exists only once the constructor has
    // built the scene.
    std::optional<PooledVerticalScrollController<int, NumberRow>> list;
    std::vector<int> changes;
};

TEST(PooledVerticalScrollController, KeepsOnlyTheVisibleRowsAlive) {
    PooledScene s;
    EXPECT_EQ(s.list->LiveIndices(), PooledScene::Range(0, 10));
    std::vector<engine::GameObject*> first;
    // Kept as objects, not indices, since the test is about the same three objects coming back
    // under new indices.
    for (int i = 0; i < 3; ++i)
        first.push_back(&s.list->EntryAt(i)->gameObject());

    s.controller->SetLocalPos(s.controller->Bottom() + 6);  // three rows of 2 scrolled past
    s.scene.engine.StepFrames(1, test::DialogScene::kFrame);
    EXPECT_EQ(s.list->CurrentIndex(), 3);
    EXPECT_EQ(s.changes, std::vector<int>{3});
    EXPECT_EQ(s.list->LiveIndices(), PooledScene::Range(3, 13));
    for (int i = 10; i < 13; ++i) {
        NumberRow* row = s.list->EntryAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(&row->gameObject(), first[static_cast<std::size_t>(i - 10)])
            << "rows 0 to 2 went back to the pool and came out again as rows 10 to 12";
        EXPECT_EQ(row->shown, i);
        // Row i sits at -2 * i, so row 10 is at -20: a reused row must be moved as well as
        // refilled.
        EXPECT_FLOAT_EQ(row->transform().LocalPosition().y, -2.0f * static_cast<float>(i));
        EXPECT_EQ(row->gameObject().Parent(), s.content);
    }
    EXPECT_EQ(ObjectPool::Instance().CountSpawned(kRow), 10) << "the pool's copies are reused";
}

TEST(PooledVerticalScrollController, TheListEndsWithItsData) {
    PooledScene s;
    // Top is 50 - 8 = 42 past Bottom, or 21 rows. Ten rows counted from there would run to 30, but
    // the data ends at 24, so the last live row must be 24.
    s.controller->SetLocalPos(s.controller->Top());
    s.scene.engine.StepFrames(1, test::DialogScene::kFrame);
    const std::vector<int> live = s.list->LiveIndices();
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back(), 24);
    s.list->UpdateDataAt(24, 99);
    EXPECT_EQ(s.list->EntryAt(24)->shown, 99);
    s.list->UpdateDataAt(25, 7);  // outside: nothing
    EXPECT_EQ(s.list->EntryAt(24)->shown, 99);
}

}  // namespace
}  // namespace shell
