#pragma once
#include <cstdint>

namespace engine {

// A texture owned by the active renderer. None draws as plain white, so an untextured quad shows
// its vertex colour.
enum class TextureId : std::uint32_t { None = 0 };

}  // namespace engine
