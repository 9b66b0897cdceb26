#pragma once
#include <algorithm>
#include <span>
#include <vector>

namespace engine {

// A value over time through keys, flat at every key (each stretch eases out of one key and into
// the next), held at the first and last key outside them. Keys are kept in time order.
class FloatCurve final {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    FloatCurve() = default;
    explicit FloatCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
        std::sort(_keys.begin(), _keys.end(),
                  [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    [[nodiscard]] std::span<const Key> Keys() const { return _keys; }
    // 0 without keys.
    [[nodiscard]] float Evaluate(float time) const {
        if (_keys.empty()) return 0.0f;
        if (time <= _keys.front().time) return _keys.front().value;
        if (time >= _keys.back().time) return _keys.back().value;
        const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                           [](float t, const Key& key) { return t < key.time; });
        const Key& b = *next;
        const Key& a = *(next - 1);
        const float span = b.time - a.time;
        if (span <= 0.0f) return b.value;
        const float u = (time - a.time) / span;
        return a.value + (b.value - a.value) * u * u * (3.0f - 2.0f * u);
    }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
