#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Typed text for the one text field that has the keyboard. The platform pump (or a test script)
// feeds characters and edit keys; BeginFrame (run by Input::BeginFrame) turns them into this
// frame's view. The platform's text input (the on-screen keyboard on a phone) runs only while a
// field accepts input.
class TextInput final {
public:
    enum class Key { Backspace, Enter };

    // This frame's view: the UTF-8 text typed, then the edit keys pressed after it.
    [[nodiscard]] static const std::string& Typed();
    [[nodiscard]] static int Backspaces();
    [[nodiscard]] static bool EnterPressed();

    static void BeginFrame();
    // Forgets the view and everything queued; the platform switch stays.
    static void Reset();

    // Raw events, in arrival order (the platform pump calls these).
    static void Type(std::string_view utf8);
    static void Press(Key key);

    // Scripted input: each call plays out in a frame of its own, in order.
    static void ScriptType(std::string_view utf8);
    static void ScriptKey(Key key);

    // A field starts or stops accepting input. The switch (installed by the platform) hears at
    // the next frame's start whether some field accepts, so two fields handing over within a
    // frame leave it on.
    static void SetAccepting(bool accepting);
    [[nodiscard]] static bool Accepting();
    // Told at once where it stands.
    static void SetPlatformSwitch(std::function<void(bool on)> onOff);
};

}  // namespace engine
