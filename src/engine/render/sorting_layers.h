#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers in draw order: "Default" first, then "Mechanics", then "UI"; a layer
// registered later draws on top unless it is placed below a named one. Ids are stable for the run
// (the game reads them by name once at start-up); the draw index is where a layer stands now.
class SortingLayers final {
public:
    static constexpr int kDefaultLayerId = 0;
    static constexpr std::string_view kDefault = "Default";
    static constexpr std::string_view kMechanics = "Mechanics";
    static constexpr std::string_view kUi = "UI";

    [[nodiscard]] static SortingLayers& Instance();
    // Back to the three built-in layers (tests).
    static void Reset();

    SortingLayers();

    // Adds a layer on top of the draw order, or just below `below` when that layer exists, and
    // returns its id. A known name keeps its id and place.
    int Register(std::string_view name, std::optional<std::string_view> below = std::nullopt);
    [[nodiscard]] std::optional<int> IdOf(std::string_view name) const;
    // The id of a layer by name; an unknown name logs once and reads as the default layer.
    [[nodiscard]] int NameToId(std::string_view name) const;
    [[nodiscard]] std::optional<std::string_view> NameOf(int id) const;
    // Position in the draw order (0 draws first); an unknown id draws with the default layer.
    [[nodiscard]] int DrawIndex(int id) const;
    [[nodiscard]] int Count() const { return static_cast<int>(_names.size()); }

private:
    std::vector<std::string> _names;  // index = id
    std::vector<int> _drawIndexById;
    mutable std::vector<std::string> _reportedUnknown;
};

}  // namespace engine
