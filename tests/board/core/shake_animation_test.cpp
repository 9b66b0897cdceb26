/*
 * Checks that a shake moves an object within its amplitude on the chosen axes, eases it back to
 * where it started and then removes its own component. Home is the position before the first
 * shake, and a later shake that starts before the object is back has to keep it.
 */
#include "board/core/shake_animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

namespace board {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct DirectionCase {
    ShakeAnimation::Direction direction;
    bool xMoves;
    bool yMoves;
};

TEST(ShakeAnimation, MovesOnlyTheAxesOfItsDirectionAndEndsAtHome) {
    const DirectionCase cases[] = {
        {ShakeAnimation::Direction::XY, true, true},
        {ShakeAnimation::Direction::X, true, false},
        {ShakeAnimation::Direction::Y, false, true},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        engine::Engine engine;
        engine::GameObject& object = engine::CreateGameObject("Panel");
        const engine::Vec3 home{1.0f, 2.0f, 0.5f};
        object.transform().SetLocalPosition(home);
        auto& shake = object.AddComponent<ShakeAnimation>();
        shake.Shake(0.5f, 0.3f, 0.3f, c.direction);
        bool xMoved = false;
        bool yMoved = false;
        // 20 frames are 0.33 s, inside the 0.5 s shake. Movement is collected over all of them
        // because a single frame may sit at home on an axis.
        for (int i = 0; i < 20; ++i) {
            engine.Step(kFrame);
            const engine::Vec3 at = object.transform().LocalPosition();
            xMoved = xMoved || at.x != home.x;
            yMoved = yMoved || at.y != home.y;
            // 0.3 is the amplitude; the 1e-4 is room for float rounding.
            EXPECT_NEAR(at.x, home.x, 0.3f + 1e-4f);
            EXPECT_NEAR(at.y, home.y, 0.3f + 1e-4f);
        }
        EXPECT_EQ(xMoved, c.xMoves);
        EXPECT_EQ(yMoved, c.yMoves);
        // One more second covers the rest of the shake and the ease home.
        for (int i = 0; i < 60; ++i)
            engine.Step(kFrame);
        const engine::Vec3 end = object.transform().LocalPosition();
        EXPECT_FLOAT_EQ(end.x, home.x);
        EXPECT_FLOAT_EQ(end.y, home.y);
        EXPECT_FLOAT_EQ(end.z, home.z);
        EXPECT_EQ(object.GetComponent<ShakeAnimation>(), nullptr);
    }
}

TEST(ShakeAnimation, ASecondShakeKeepsTheFirstHome) {
    engine::Engine engine;
    engine::GameObject& object = engine::CreateGameObject("Panel");
    const engine::Vec3 home{1.0f, 2.0f, 0.0f};
    object.transform().SetLocalPosition(home);
    object.AddComponent<ShakeAnimation>().Shake(0.2f, 0.3f, 0.3f, ShakeAnimation::Direction::XY);
    for (int i = 0; i < 5; ++i)
        engine.Step(kFrame);
    ASSERT_NE(object.transform().LocalPosition().x, home.x);  // displaced mid-shake
    // Reuses the running component, which already knows home; taking home again here would store
    // the displaced position. The new end is 5 + 12 = frame 17, where the first shake would have
    // stopped at frame 12.
    object.GetComponentOrAdd<ShakeAnimation>().Shake(0.2f, 0.3f, 0.3f,
                                                     ShakeAnimation::Direction::XY);
    for (int i = 0; i < 14; ++i)
        engine.Step(kFrame);
    // Still shaking: the second shake took over the end time.
    ASSERT_NE(object.GetComponent<ShakeAnimation>(), nullptr);
    // Again during the ease home.
    for (int i = 0; i < 3; ++i)
        engine.Step(kFrame);
    // This shake moves y alone, but x may still be off home from the unfinished ease and has to
    // get back there too.
    object.GetComponentOrAdd<ShakeAnimation>().Shake(0.1f, 0.3f, 0.3f,
                                                     ShakeAnimation::Direction::Y);
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrame);
    const engine::Vec3 end = object.transform().LocalPosition();
    EXPECT_FLOAT_EQ(end.x, home.x);
    EXPECT_FLOAT_EQ(end.y, home.y);
    EXPECT_EQ(object.GetComponent<ShakeAnimation>(), nullptr);
}

}  // namespace
}  // namespace board
