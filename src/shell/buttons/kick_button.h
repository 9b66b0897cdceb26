#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace shell {

// A small pop-up pointing up or down that hides itself when its scene starts and as soon as a
// touch begins anywhere but on an object named "KickButton".
class KickButton final : public engine::Component {
public:
    static constexpr std::string_view kName = "KickButton";

    void Start() override;
    void Update() override;
    // Shows it with Up (isUp) or Down.
    void Show(bool isUp);
    [[nodiscard]] bool IsActive() const;

    engine::Handle<engine::GameObject> Up;
    engine::Handle<engine::GameObject> Down;
};

}  // namespace shell
