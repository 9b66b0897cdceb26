#include "app/start_screen.h"

#include "app/level_dialogs.h"
#include "app/start_scene_controller.h"
#include "board/builder/board_from_rows.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text_label.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_sizer.h"
#include "shell/dialogs/dialog_manager.h"

#include <array>
#include <memory>
#include <string_view>

namespace app {
namespace {

constexpr engine::Color kBackground = engine::Color::FromHex(0x1E2A4A);
// A small board that shows every cube colour, a hole and an empty cell.
constexpr std::array<std::string_view, 4> kDemoBoard{
    "Y R B G P",
    "R R . G O",
    "B Y - P O",
    "G B Y R P",
};

// Answers the first touch outside a dialog (the touch router asks the back key's question);
// keeps the demo board alive while the screen shows.
class StartScreenInput final : public engine::Component {
public:
    StartScreenInput(engine::Handle<engine::TextLabel> hint,
                     std::unique_ptr<board::RowsBoard> board)
        : _hint(hint), _board(std::move(board)) {}
    void Update() override {
        if (shell::DialogManager::Instance().AreThereActiveDialogs()) return;
        if (!_started && engine::Input::TouchCount() > 0 &&
            engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) {
            _started = true;
            StartGame();
        }
    }

private:
    engine::Handle<engine::TextLabel> _hint;
    std::unique_ptr<board::RowsBoard> _board;
    bool _started = false;
};

engine::TextLabel& AddLabel(std::string_view name, std::string_view text, engine::Vec3 position,
                            float size, std::string_view font) {
    engine::GameObject& object = engine::CreateGameObject(std::string(name));
    object.transform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::TextLabel>(std::string(text));
    label.SetCharacterSize(size);
    label.SetFont(font, 64);
    label.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
    return label;
}

}  // namespace

void BuildStartScreen() {
    engine::Engine::Current().GetService<engine::RenderService>().SetClearColor(kBackground);
    // The same design fit as the gameplay screen: the title and the hint stay inside any screen.
    engine::CreateGameObject("CameraSizer").AddComponent<shell::CameraSizer>();
    AddLabel("Title", "Velmora", {0, 3.4f}, 1.1f, engine::kFontBold);
    engine::TextLabel& hint =
        AddLabel("Hint", "Tap to play", {0, -3.0f}, 0.35f, engine::kFontRegular);
    hint.SetColor({1, 1, 1, 0.8f});

    ConnectQuitDialog();
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();

    auto board = board::BuildBoardFromRows(kDemoBoard);
    engine::CreateGameObject("StartScreenInput")
        .AddComponent<StartScreenInput>(hint, std::move(board));
}

}  // namespace app
