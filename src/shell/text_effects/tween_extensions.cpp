/*
 * Builds tweens that change the colour or alpha of sprites, labels and whole object trees. The
 * single-target calls go through ColorOf, which works for both renderer types; FadeGroup first
 * collects handles to the renderers in a tree and then drives them all with one float. The getters
 * and setters look their targets up through handles at each call, so a renderer that has gone is
 * skipped. Each tween is also bound to its target's object.
 */
#include "shell/text_effects/tween_extensions.h"

#include "engine/core/game_object.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"

#include <memory>
#include <vector>

namespace shell {
namespace {

// Renderer needs only GetColor, SetColor and gameObject, which is why one body can serve sprites
// and labels. With alphaOnly set, only `to.a` is used and the rest of `to` is ignored.
template <class Renderer>
engine::Tween ColorOf(Renderer& renderer, engine::Color to, float duration, bool alphaOnly) {
    const engine::Handle<Renderer> handle(renderer);
    auto get = [handle] {
        const Renderer* target = handle.Get();
        // White is merely a fallback for a target that is gone; the setter then writes nothing.
        return target != nullptr ? target->GetColor() : engine::Color::White();
    };
    auto set = [handle](engine::Color color) {
        if (Renderer* target = handle.Get()) target->SetColor(color);
    };
    engine::Tween tween = alphaOnly ? engine::AlphaTween(get, set, to.a, duration)
                                    : engine::ColorTween(get, set, to, duration);
    return tween.BindTo(renderer.gameObject());
}

// Walks the tree depth first, an object before its children, so the group's own sprite, if it has
// one, is first in the list.
void Gather(const engine::GameObject& object,
            std::vector<engine::Handle<engine::SpriteRenderer>>& sprites,
            std::vector<engine::Handle<engine::TextLabel>>& labels) {
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprites.emplace_back(*sprite);
    if (auto* label = object.GetComponent<engine::TextLabel>()) labels.emplace_back(*label);
    for (const auto& child : object.Children())
        Gather(*child, sprites, labels);
}

}  // namespace

engine::Tween TweenExtensions::FadeGroup(engine::GameObject& group, float alpha, float duration) {
    // The group's alpha is the first renderer's when the fade starts; all then move together.
    struct Members {
        std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
        std::vector<engine::Handle<engine::TextLabel>> labels;
    };
    // Shared because both lambdas below need the lists after this call has returned; they are
    // freed with the last copy of the lambdas.
    auto members = std::make_shared<Members>();
    // The members are fixed here, when the tween is made: a renderer added to the group later is
    // not faded.
    Gather(group, members->sprites, members->labels);
    // Sprites are asked before labels, so a label gives the start value only when no sprite is
    // alive. With neither, the fade starts from 1.
    const auto get = [members] {
        for (const auto& sprite : members->sprites) {
            if (const engine::SpriteRenderer* live = sprite.Get()) return live->GetColor().a;
        }
        for (const auto& label : members->labels) {
            if (const engine::TextLabel* live = label.Get()) return live->GetColor().a;
        }
        return 1.0f;
    };
    // Each member keeps its red, green and blue but takes the same alpha: two sprites at 1.0 and
    // 0.4 are equal from the first value written.
    const auto set = [members](float value) {
        for (const auto& sprite : members->sprites) {
            if (engine::SpriteRenderer* live = sprite.Get()) {
                engine::Color color = live->GetColor();
                color.a = value;
                live->SetColor(color);
            }
        }
        for (const auto& label : members->labels) {
            if (engine::TextLabel* live = label.Get()) {
                engine::Color color = live->GetColor();
                color.a = value;
                live->SetColor(color);
            }
        }
    };
    return engine::FloatTween(get, set, alpha, duration).BindTo(group);
}

engine::Tween TweenExtensions::ColorImage(engine::SpriteRenderer& image, engine::Color to,
                                          float duration) {
    return ColorOf(image, to, duration, false);
}

engine::Tween TweenExtensions::FadeImage(engine::SpriteRenderer& image, float alpha,
                                         float duration) {
    // The ones are filler: ColorOf reads only the alpha here.
    return ColorOf(image, {1, 1, 1, alpha}, duration, true);
}

engine::Tween TweenExtensions::FadeText(engine::TextLabel& text, float alpha, float duration) {
    return ColorOf(text, {1, 1, 1, alpha}, duration, true);
}

}  // namespace shell
