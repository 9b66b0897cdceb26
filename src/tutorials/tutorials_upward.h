#pragma once

namespace tutorials {

// Fills the board's tutorials slot: when the goals banner has gone, the level's tutorial starts
// if one is due (forced on, or the level not won before) under the board's cell container.
void InstallTutorials();

}  // namespace tutorials
