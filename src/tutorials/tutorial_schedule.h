#pragma once
#include "board/levelfile/tutorial_table.h"

#include <memory>

namespace tutorials {

class TutorialBase;

// A new tutorial object for the row, at step 0 and interactable.
[[nodiscard]] std::unique_ptr<TutorialBase> MakeTutorial(const board::TutorialRow& row);

}  // namespace tutorials
