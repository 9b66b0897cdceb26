#include "app/start_screen.h"

#include <array>
#include <string_view>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

namespace app {
namespace {

constexpr engine::Color kBackground = engine::Color::FromHex(0x1E2A4A);
constexpr std::array<std::string_view, 6> kCubeSprites{
    "sprites/cube_yellow.svg", "sprites/cube_red.svg",    "sprites/cube_blue.svg",
    "sprites/cube_green.svg",  "sprites/cube_purple.svg", "sprites/cube_orange.svg"};
constexpr float kCubeSpacing = 1.1f;

// Answers the first touch and the back key.
class StartScreenInput final : public engine::Component {
public:
    explicit StartScreenInput(engine::Handle<engine::TextLabel> hint) : _hint(hint) {}
    void Update() override {
        if (engine::Input::BackKeyDown()) {
            gameObject().engine().RequestQuit();
            return;
        }
        if (engine::Input::TouchCount() > 0 &&
            engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) {
            if (engine::TextLabel* hint = _hint.Get()) hint->SetText("The board opens soon");
        }
    }

private:
    engine::Handle<engine::TextLabel> _hint;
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
    AddLabel("Title", "Velmora", {0, 2.2f}, 1.1f, engine::kFontBold);
    engine::TextLabel& hint =
        AddLabel("Hint", "Tap anywhere", {0, -2.2f}, 0.35f, engine::kFontRegular);
    hint.SetColor({1, 1, 1, 0.8f});

    for (std::size_t i = 0; i < kCubeSprites.size(); ++i) {
        engine::GameObject& cube = engine::CreateGameObject("Cube");
        const float x = (static_cast<float>(i) - 2.5f) * kCubeSpacing;
        cube.transform().SetLocalPosition({x, 0});
        cube.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(kCubeSprites[i]));
    }
    engine::CreateGameObject("StartScreenInput").AddComponent<StartScreenInput>(hint);
}

}  // namespace app
