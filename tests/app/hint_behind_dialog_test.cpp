/*
 * Lets level 1 idle until its hint shines, opens a dialog with the back key and checks that the
 * shine stops and stays away.
 */
#include "app/command_line.h"
#include "app/scene_setup.h"
#include "board/builder/level_builder.h"
#include "board/core/hint_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HintBehindDialog : public test::AppRunTest {
protected:
    void TearDown() override {
        // Input is static state, so a scripted key left over here could reach the next test.
        engine::Input::Reset();
        AppRunTest::TearDown();
    }
};

// Level 1 left alone until its hint shines; the back key's quit question stops the shine.
TEST_F(HintBehindDialog, AShineRunningWhenADialogOpensStops) {
    engine::Input::Reset();
    _engine = std::make_unique<engine::Engine>();
    Options options;
    options.level = 1;
    RegisterScenes(*_engine, options);
    StartRun(*_engine, options);
    const auto shining = [] {
        const board::HintManager* hints = board::HintManager::Instance();
        // A missing hint manager counts as not shining, so the loop can ask before the scene is
        // built.
        return hints != nullptr && hints->ActiveHintCount() > 0;
    };
    // Allows 30 seconds of idling, with any tutorial ended before each step.
    for (int frame = 0; frame < 60 * 30 && !shining(); ++frame) {
        test::EndRunningTutorial();
        _engine->Step(kFrame);
    }
    ASSERT_TRUE(shining()) << "an idle board shows its hint";
    ASSERT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());

    engine::Input::ScriptBackKey();
    _engine->Step(kFrame);
    ASSERT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());
    // The shine must be gone one frame after the key, and still be gone two seconds later.
    EXPECT_FALSE(shining());
    _engine->StepFrames(120, kFrame);
    EXPECT_FALSE(shining()) << "no shine behind the dialog";
}

}  // namespace
}  // namespace app
