#pragma once

namespace engine {
class Prefab;
}

namespace shell {

// The generic message's template: a card with a title band, a text (and room for a picture),
// an OK button and a close button, both of which close it. Built once, for the program.
[[nodiscard]] const engine::Prefab& GenericMessageDialogTemplate();

}  // namespace shell
