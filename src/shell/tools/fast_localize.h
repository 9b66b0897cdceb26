#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace shell {

// A label that shows the translation of Term, set once when its scene starts.
class FastLocalize final : public engine::Component {
public:
    void Start() override;

    engine::Handle<engine::TextLabel> TextToBeTranslated;
    std::string Term;
};

}  // namespace shell
