#pragma once

namespace engine {
class GameObject;
}

namespace items {

// The developers' game-speed slider (a shell::TimeScaleScroller with its track, knob and value),
// built hidden under `parent`; the booster manager shows it on the developer key.
engine::GameObject& BuildTimeScaleSlider(engine::GameObject& parent);

}  // namespace items
