#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace shell {

// A key/value map that keeps at most `capacity` keys, forgetting the oldest put first. Putting a
// key that is already held replaces its value and makes it the newest, so a key in use is never
// evicted for an older put of itself. A capacity below 1 keeps nothing.
template <class Key, class Value>
class SimpleLimitedCache final {
public:
    explicit SimpleLimitedCache(std::size_t capacity) : _capacity(capacity) {}

    void Put(const Key& key, Value value) {
        if (_capacity == 0) return;
        if (auto found = _map.find(key); found != _map.end()) {
            found->second = std::move(value);
            std::erase(_queue, key);
            _queue.push_back(key);
            return;
        }
        if (_queue.size() >= _capacity) {
            _map.erase(_queue.front());
            _queue.pop_front();
        }
        _queue.push_back(key);
        _map.emplace(key, std::move(value));
    }
    // The value, or a default one when the key is not held.
    [[nodiscard]] Value Get(const Key& key) const {
        const auto found = _map.find(key);
        return found != _map.end() ? found->second : Value{};
    }
    [[nodiscard]] bool HasKey(const Key& key) const { return _map.contains(key); }
    [[nodiscard]] std::vector<std::pair<Key, Value>> GetKeyValuePairs() const {
        return {_map.begin(), _map.end()};
    }
    void Clear() {
        _map.clear();
        _queue.clear();
    }

private:
    std::size_t _capacity;
    std::map<Key, Value> _map;
    std::deque<Key> _queue;  // oldest first
};

}  // namespace shell
