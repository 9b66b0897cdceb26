/*
 * Keeps two things for the dialogs: a table that maps a DialogName to a template or message, and
 * the dim sprite behind them. Dialog files fill the static table through Register, and a library
 * object can lay its own rows in _own over it. The dim is driven by _isBackgroundActive, which
 * says whether it is wanted, and _backgroundFadeTween, the fade still running. Showing and hiding
 * both stop the old fade first, so two fades do not fight over the tint.
 */
#include "shell/dialogs/dialog_library.h"

#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/generic_message_dialog_template.h"

namespace shell {
namespace {

// Enum values start at zero without gaps, so they index the registered and the own rows directly.
// The arrays do not check the range: a cast value of 32 or more would reach past the end.
std::size_t IndexOf(DialogName name) {
    return static_cast<std::size_t>(name);
}

// The rows the dialogs registered; the shell's own generic message is there from the start.
std::array<DialogRow, kDialogNameCount>& Registered() {
    // Built on first use: Register runs from initialisers in other files, whose order against this
    // one is not fixed, and a plain global table could still be unconstructed then.
    static std::array<DialogRow, kDialogNameCount> rows = [] {
        std::array<DialogRow, kDialogNameCount> table{};
        table[IndexOf(DialogName::GenericMessageDialog)].single = GenericMessageDialogTemplate;
        return table;
    }();
    return rows;
}

// A fade of the dim's tint, dying with the dim.
engine::Tween FadeTo(engine::SpriteRenderer& dim, engine::Color to, float seconds) {
    const engine::Handle<engine::SpriteRenderer> handle(dim);
    return engine::ColorTween([handle] { return handle ? handle->GetColor() : engine::Color{}; },
                              [handle](engine::Color color) {
                                  if (engine::SpriteRenderer* sprite = handle.Get())
                                      sprite->SetColor(color);
                              },
                              to, seconds)
        .BindTo(dim.gameObject());
}

}  // namespace

DialogLibrary& DialogLibrary::Create() {
    engine::GameObject& root = engine::CreateGameObject(std::string(kObjectName));
    engine::DontDestroyOnLoad(root);
    engine::GameObject& dim = engine::CreateGameObject("DialogBackground", &root);
    auto& sprite =
        dim.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(dialog_parts::kDimSprite));
    sprite.SetSortingLayerId(
        engine::SortingLayers::Instance().NameToId(engine::SortingLayers::kUi));
    sprite.SetSortingOrder(kDimSortingOrder);
    sprite.SetColor(engine::Color::Clear());
    sprite.SetEnabled(false);
    auto& library = root.AddComponent<DialogLibrary>();
    library.DialogBackground = sprite;
    return library;
}

DialogLibrary& DialogLibrary::Ensure() {
    DialogLibrary* library = Instance();
    return library != nullptr ? *library : Create();
}

bool DialogLibrary::Register(DialogName name, DialogRow row) {
    Registered()[IndexOf(name)] = std::move(row);
    return true;
}

bool DialogLibrary::Register(std::initializer_list<std::pair<DialogName, DialogRow>> rows) {
    // Rows are applied in list order, so the last of two with the same name stays. Elements of an
    // initializer list are const, so they are copied, not moved.
    for (const auto& [name, row] : rows)
        Registered()[IndexOf(name)] = row;
    return true;
}

const engine::Prefab* DialogLibrary::RegisteredTemplate(DialogName name, std::size_t index) {
    const DialogRow& row = Registered()[IndexOf(name)];
    // A single template acts as an array of one: index 0 gives it, index 1 gives none. When both
    // members are set, single wins.
    if (row.single != nullptr) return index == 0 ? &row.single() : nullptr;
    return row.array != nullptr ? row.array(index) : nullptr;
}

const DialogMessage* DialogLibrary::RegisteredMessage(DialogName name) {
    const std::optional<DialogMessage>& message = Registered()[IndexOf(name)].message;
    return message ? &*message : nullptr;
}

bool DialogLibrary::IsFilled(DialogName name) {
    // Looks at index 0 alone, so an array row counts as filled by its first template.
    if (const DialogLibrary* library = Instance())
        return library->Template(name) != nullptr || library->Message(name) != nullptr;
    return RegisteredTemplate(name) != nullptr || RegisteredMessage(name) != nullptr;
}

const engine::Prefab* DialogLibrary::Template(DialogName name, std::size_t index) const {
    // An own row hides the registered one even when it is empty or holds a null: after
    // SetTemplate(name, nullptr) the row has size 1, index 0 yields the stored null and index 1 is
    // past the end.
    if (const auto& own = _own[IndexOf(name)]) return index < own->size() ? (*own)[index] : nullptr;
    return RegisteredTemplate(name, index);
}

const DialogMessage* DialogLibrary::Message(DialogName name) const {
    return _own[IndexOf(name)] ? nullptr : RegisteredMessage(name);
}

void DialogLibrary::SetTemplate(DialogName name, const engine::Prefab* dialogTemplate) {
    SetTemplates(name, {dialogTemplate});
}

void DialogLibrary::SetTemplates(DialogName name, std::vector<const engine::Prefab*> templates) {
    // The row stores bare pointers, so the prefabs must outlive it.
    _own[IndexOf(name)] = std::move(templates);
}

void DialogLibrary::Awake() {
    BecomeInstance();
}

void DialogLibrary::OnDestroy() {
    LeaveInstance();
}

void DialogLibrary::LateUpdate() {
    // The flag is already false while the dim fades out, so the tween check keeps it fitted until
    // that fade ends.
    if (_isBackgroundActive || _backgroundFadeTween.IsActive()) FitBackground();
}

void DialogLibrary::ShowDialogBackground(bool lighter, float duration, float delay) {
    engine::SpriteRenderer* dim = DialogBackground.Get();
    // A second show is ignored while the dim is wanted, so a lighter request does not change a
    // dark dim.
    if (_isBackgroundActive || dim == nullptr) return;
    _isBackgroundActive = true;
    // With the flag false, a live tween can only be a hide in progress. Left running, it would
    // pull the alpha back to 0 and disable the sprite.
    if (_backgroundFadeTween.IsActive()) {
        KillFade();  // the new fade starts from the colour the old one reached
    } else {
        dim->SetColor({1, 1, 1, 0});
    }
    dim->SetEnabled(true);
    FitBackground();
    _backgroundFadeTween = FadeTo(*dim, {1, 1, 1, lighter ? kLighterAlpha : kDarkAlpha}, duration)
                               .SetDelay(delay)
                               .OnComplete([self = engine::Handle<DialogLibrary>(this)] {
                                   if (DialogLibrary* library = self.Get())
                                       library->_backgroundFadeTween = {};
                               });
}

void DialogLibrary::ShowDialogBackgroundFast() {
    engine::SpriteRenderer* dim = DialogBackground.Get();
    if (_isBackgroundActive || dim == nullptr) return;
    _isBackgroundActive = true;
    KillFade();
    dim->SetEnabled(true);
    dim->SetColor({1, 1, 1, kDarkAlpha});
    FitBackground();
}

void DialogLibrary::HideDialogBackground() {
    engine::SpriteRenderer* dim = DialogBackground.Get();
    if (!_isBackgroundActive || dim == nullptr) return;
    // Cleared at the start of the fade, not at its end, so a show during these 0.35 seconds is
    // accepted and takes over.
    _isBackgroundActive = false;
    KillFade();
    const engine::Color color = dim->GetColor();
    const engine::Handle<engine::SpriteRenderer> handle(dim);
    _backgroundFadeTween = FadeTo(*dim, {color.r, color.g, color.b, 0.0f}, kHideSeconds)
                               .OnComplete([self = engine::Handle<DialogLibrary>(this), handle] {
                                   if (engine::SpriteRenderer* sprite = handle.Get())
                                       sprite->SetEnabled(false);
                                   if (DialogLibrary* library = self.Get())
                                       library->_backgroundFadeTween = {};
                               });
}

void DialogLibrary::FitBackground() {
    if (engine::SpriteRenderer* dim = DialogBackground.Get()) CoverView(*dim);
}

void CoverView(engine::SpriteRenderer& dim) {
    const engine::Rect view = engine::MainCamera().WorldBounds();
    const engine::Vec2 size = dim.Size();
    // An empty sprite would make the scale below divide by zero.
    if (size.x <= 0 || size.y <= 0) return;
    engine::Transform& transform = dim.transform();
    // The view rectangle is given from its corner: x = -5 with width 10 centres the dim at 0. A
    // sprite 2 wide is then scaled by 10 / 2 * 1.02 = 5.1.
    transform.SetPosition({view.x + view.width / 2, view.y + view.height / 2, 0});
    // A little past the edges, so a rounding pixel never shows the board unshaded.
    transform.SetLocalScale({view.width / size.x * 1.02f, view.height / size.y * 1.02f, 1});
}

void DialogLibrary::KillFade() {
    if (_backgroundFadeTween.IsActive()) _backgroundFadeTween.Kill();
    _backgroundFadeTween = {};
}

}  // namespace shell
