#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace map {

class ContainerManager;

// The swipe settings of a map with pages side by side; the map manager holds it, and it does
// nothing of its own.
class SwipeManager final : public engine::Component {
public:
    static constexpr float StretchOffset = 3.0f;
    static constexpr float DragTreashold = 10.0f;
    static constexpr float StretchFactor = 0.2f;

    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::GameObject> BottomPanel;
    engine::Handle<ContainerManager> CurrentContainerManager;
};

}  // namespace map
