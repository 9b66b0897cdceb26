#pragma once

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace shell {

class GenericMessageDialog;

// The generic message's template: a card with a title band, a text (and room for a picture),
// an OK button and a close button, both of which close it. Built once, for the program.
[[nodiscard]] const engine::Prefab& GenericMessageDialogTemplate();
// Builds that template's content on `root`, for templates that start from it.
void BuildGenericMessageDialog(engine::GameObject& root);
// The same around `dialog`, a message dialog of a kind of its own already on `root`.
void BuildGenericMessageDialogAround(engine::GameObject& root, GenericMessageDialog& dialog);

}  // namespace shell
