#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace shell {

// A multicast event: handlers in the order they were added, removed by the id Add returned.
// A handler may add or remove handlers, or destroy the list's owner, while the event is raised:
// a handler removed meanwhile is skipped, one added meanwhile waits for the next raise.
template <class... Args>
class EventList final {
public:
    using Handler = std::function<void(Args...)>;

    EventList() = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;
    ~EventList() {
        if (_aliveWhileRaising != nullptr) *_aliveWhileRaising = false;
    }

    int Add(Handler handler) {
        _handlers.emplace_back(_nextId, std::move(handler));
        return _nextId++;
    }
    void Remove(int id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    [[nodiscard]] bool Empty() const { return _handlers.empty(); }

    void Raise(Args... args) {
        std::vector<int> ids;
        ids.reserve(_handlers.size());
        for (const auto& entry : _handlers)
            ids.push_back(entry.first);
        bool alive = true;
        bool* const outer = std::exchange(_aliveWhileRaising, &alive);
        for (const int id : ids) {
            const auto it = std::find_if(_handlers.begin(), _handlers.end(),
                                         [id](const auto& entry) { return entry.first == id; });
            if (it == _handlers.end()) continue;
            Handler handler = it->second;  // the call may remove it from the list
            handler(args...);
            if (!alive) {
                if (outer != nullptr) *outer = false;
                return;
            }
        }
        _aliveWhileRaising = outer;
    }

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _nextId = 1;
    bool* _aliveWhileRaising = nullptr;  // set while Raise runs; cleared by the destructor
};

}  // namespace shell
