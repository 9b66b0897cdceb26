#pragma once
#include "engine/util/random.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace shell {

// List helpers shared by the board, the dialogs and the effects. Randomness comes from the
// engine's one source, so a seeded run shuffles the same way every time.
struct ListExtensions final {
    // In place, from the end: while n > 1, pick k in [0, n), n -= 1, swap elements k and n.
    // A list of one element draws nothing.
    template <class T>
    static void Shuffle(std::span<T> list) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }

    // None stays none.
    static std::optional<std::vector<int>> Clone(const std::optional<std::vector<int>>& list) {
        return list;
    }
};

}  // namespace shell
