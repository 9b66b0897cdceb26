#pragma once
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/render/materials.h"
#include "engine/util/math.h"
#include "shell/masking/skip_masking.h"

#include <optional>
#include <string_view>

namespace shell {

// A quad drawn after everything else (sorting order 10000) that resets the stencil buffer, so
// masks drawn later start from a clean buffer. One per scene; masks leave it alone.
class ClearStencilBufferComponent final : public SkipMasking,
                                          public engine::LiveInstance<ClearStencilBufferComponent> {
public:
    static constexpr std::string_view SHADER_MASK_CLEAR = "SpriteMask/ClearStencil";
    static constexpr std::string_view kObjectName = "CLEAR_STENCIL_BUFFER";
    static constexpr int kSortingOrder = 10000;

    // The live one; looked up in the scene when none is known yet (in place of LiveInstance's).
    [[nodiscard]] static ClearStencilBufferComponent* Instance();

    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] engine::Vec2 size() const { return _size; }
    void SetSize(engine::Vec2 size);
    [[nodiscard]] engine::Vec2 pivot() const { return _pivot; }
    void SetPivot(engine::Vec2 pivot);

private:
    void BuildQuad();

    engine::Vec2 _size{100, 100};
    engine::Vec2 _pivot{0.5f, 0.5f};
    std::optional<engine::MaterialId> _material;  // made here, so freed here
};

}  // namespace shell
