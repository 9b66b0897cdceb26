#pragma once
#include "engine/core/object.h"
#include "shell/camera/camera_sizer.h"

namespace engine {
class TextLabel;
}

namespace shell {

// The loading overlay's sizer: the base fit, and the overlay's label for the overlay to fade.
class LoadingScreenResizer final : public CameraSizer {
public:
    explicit LoadingScreenResizer(CameraSizerFields fields = {},
                                  engine::Handle<engine::TextLabel> loadingText = {})
        : CameraSizer(fields), LoadingText(loadingText) {}

    engine::Handle<engine::TextLabel> LoadingText;
};

}  // namespace shell
