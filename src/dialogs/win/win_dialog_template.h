#pragma once

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace dialogs {

// The win dialog's card: the level title, three star sockets with their stars, the score line,
// the goal slots, the video and continue buttons and a close button that continues.
[[nodiscard]] const engine::Prefab& WinDialogTemplate();
void BuildWinDialog(engine::GameObject& root);

}  // namespace dialogs
