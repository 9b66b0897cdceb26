/*
 * Plays a user's taps, typing and keys into a TextField through real engine frames, then compares
 * its text, its editing state and the number of callbacks. Input is scripted through the static
 * Input and TextInput, which the field picks up when the engine steps. The last test checks
 * WrapForBox alone, with no engine.
 */
#include "engine/widgets/text_field.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/text_input.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One step of a player at the keyboard: a tap inside or beside the field, typed text, a key.
struct Step {
    enum class Kind { TapInside, TapOutside, Type, Backspace, Enter } kind;
    std::string text = {};
};

// Builds one field with a label and counts its callbacks. They capture this object's address, so a
// scene must not be copied or moved. The input state is shared by the whole process and is reset
// at both ends, to keep one test's taps out of the next.
struct FieldScene {
    FieldScene() {
        Input::Reset();
        GameObject& object = engine.CreateGameObject("Field");
        object.transform().SetPosition({1.0f, 2.0f, 0.0f});
        field = &object.AddComponent<TextField>();
        field->size = {4.0f, 1.0f};
        field->label = engine.CreateGameObject("Label", &object).AddComponent<TextLabel>();
        field->onValueChanged = [this](const std::string&) { ++changes; };
        field->onEndEdit = [this](const std::string&) { ++endEdits; };
    }
    ~FieldScene() { Input::Reset(); }

    // Scripts one input and steps the engine so that it takes effect: three frames for a tap, one
    // for text or a key. The taps are given in world units: the first lies within the field's 4 by
    // 1 box, the second two units away in y, beyond its height.
    void Play(const Step& step) {
        switch (step.kind) {
            case Step::Kind::TapInside:
                Input::ScriptTap(MainCamera().WorldToScreen({2.5f, 2.3f}));
                engine.StepFrames(3, kFrame);
                return;
            case Step::Kind::TapOutside:
                Input::ScriptTap(MainCamera().WorldToScreen({1.0f, 0.0f}));
                engine.StepFrames(3, kFrame);
                return;
            case Step::Kind::Type:
                TextInput::ScriptType(step.text);
                break;
            case Step::Kind::Backspace:
                TextInput::ScriptKey(TextInput::Key::Backspace);
                break;
            case Step::Kind::Enter:
                TextInput::ScriptKey(TextInput::Key::Enter);
                break;
        }
        engine.StepFrames(1, kFrame);
    }

    Engine engine;
    TextField* field = nullptr;
    int changes = 0;
    int endEdits = 0;
};

using K = Step::Kind;

TEST(TextField, TypesOnlyWhileItAcceptsInputAndKeepsToItsRules) {
    // A maxLength of 0 means no limit. Length and backspace go by characters, not bytes: the
    // two-byte \xC3\xA9 is one character, so a limit of 3 keeps "ab" and that one. A change is
    // counted once per step that alters the text, however many characters it brings, and a
    // backspace on empty text counts none.
    const struct {
        const char* name;
        int maxLength;
        bool multiLine;
        bool interactable;
        std::vector<Step> steps;
        std::string text;
        bool accepting;
        int changes;
        int endEdits;
    } cases[] = {
        {"typing before any tap", 0, false, true, {{K::Type, "ab"}}, "", false, 0, 0},
        {"a tap inside, then typing",
         0,
         false,
         true,
         {{K::TapInside}, {K::Type, "ab"}, {K::Type, "c"}},
         "abc",
         true,
         2,
         0},
        {"backspace takes off a whole character",
         0,
         false,
         true,
         {{K::TapInside}, {K::Type, "a\xC3\xA9"}, {K::Backspace}},
         "a",
         true,
         2,
         0},
        {"backspace on nothing", 0, false, true, {{K::TapInside}, {K::Backspace}}, "", true, 0, 0},
        {"no more than its limit",
         3,
         false,
         true,
         {{K::TapInside}, {K::Type, "ab"}, {K::Type, "\xC3\xA9xyz"}},
         "ab\xC3\xA9",
         true,
         2,
         0},
        {"Enter ends a one-line edit",
         0,
         false,
         true,
         {{K::TapInside}, {K::Type, "a"}, {K::Enter}, {K::Type, "b"}},
         "a",
         false,
         1,
         1},
        {"Enter starts a line in a multi-line field",
         0,
         true,
         true,
         {{K::TapInside}, {K::Type, "a"}, {K::Enter}, {K::Type, "b"}},
         "a\nb",
         true,
         3,
         0},
        {"a tap beside it ends the edit",
         0,
         false,
         true,
         {{K::TapInside}, {K::Type, "a"}, {K::TapOutside}, {K::Type, "b"}},
         "a",
         false,
         1,
         1},
        {"a field that is not interactable",
         0,
         false,
         false,
         {{K::TapInside}, {K::Type, "a"}},
         "",
         false,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScene scene;
        scene.field->maxLength = c.maxLength;
        scene.field->multiLine = c.multiLine;
        scene.field->SetInteractable(c.interactable);
        for (const Step& step : c.steps)
            scene.Play(step);
        EXPECT_EQ(scene.field->Text(), c.text);
        EXPECT_EQ(scene.field->IsAcceptingInput(), c.accepting);
        // With a single field in the scene, the shared state has to agree with the field's own.
        EXPECT_EQ(TextInput::Accepting(), c.accepting);
        EXPECT_EQ(scene.changes, c.changes);
        EXPECT_EQ(scene.endEdits, c.endEdits);
    }
}

// The caret is added to the label only while the field is being edited. Text set by the program
// shows at once but does not call onValueChanged.
TEST(TextField, ItsLabelShowsTheTextWithACaretWhileEditing) {
    FieldScene scene;
    scene.field->SetText("hi");
    EXPECT_EQ(scene.field->label->Text(), "hi");
    scene.Play({K::TapInside});
    EXPECT_EQ(scene.field->label->Text(), "hi|");
    scene.Play({K::TapOutside});
    EXPECT_EQ(scene.field->label->Text(), "hi");
    EXPECT_EQ(scene.changes, 0) << "the program's own text is no change by the player";
}

TEST(TextField, ThePlatformKeyboardStaysOnWhileTwoFieldsHandOver) {
    FieldScene scene;
    scene.engine.StepFrames(1, kFrame);  // whatever an earlier test left is told to nobody
    std::vector<bool> switched;
    // A new switch is first told the current state, which gives the leading false. The move from
    // one field to the other adds nothing, as a keyboard that went off and on again would show up
    // as two more entries.
    TextInput::SetPlatformSwitch([&switched](bool on) { switched.push_back(on); });
    GameObject& other = scene.engine.CreateGameObject("Other");
    other.transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& second = other.AddComponent<TextField>();
    second.size = {4.0f, 1.0f};
    scene.Play({K::TapInside});
    scene.Play({K::TapOutside});  // inside the second field
    EXPECT_FALSE(scene.field->IsAcceptingInput());
    EXPECT_TRUE(second.IsAcceptingInput());
    scene.Play({K::Type, "x"});
    EXPECT_EQ(second.Text(), "x");
    // Deactivating the field that is being edited has to end its input as well, and the next frame
    // reports it.
    other.SetActive(false);
    scene.engine.StepFrames(1, kFrame);
    EXPECT_EQ(switched, (std::vector<bool>{false, true, false})) << "told where it stands first";
    // The callback refers to a local vector, so it has to be taken out before the test returns.
    TextInput::SetPlatformSwitch({});
}

TEST(WrapForBox, BreaksAtSpacesAndShowsTheLastLines) {
    // Zero columns means no wrapping and zero lines no limit. At 9 columns "three four" is one too
    // long, so the text becomes "one two", "three" and "four", and a limit of one line shows the
    // last. The space at a break is dropped, a word longer than the box is cut, and columns count
    // characters, not bytes.
    const struct {
        const char* text;
        int columns;
        int lines;
        const char* shown;
    } cases[] = {
        {"short", 10, 3, "short"},
        {"one two three", 7, 0, "one two\nthree"},
        {"abcdefghij", 4, 0, "abcd\nefgh\nij"},
        {"a\nb\nc\nd", 0, 2, "c\nd"},
        {"one two three four", 9, 1, "four"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, 0, "\xC3\xA9\xC3\xA9\n\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapForBox(c.text, c.columns, c.lines), c.shown);
    }
}

}  // namespace
}  // namespace engine
