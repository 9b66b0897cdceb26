#pragma once
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "shell/pools/object_pool.h"
#include "shell/scrolls/vertical_scroll_controller.h"
#include "shell/scrolls/vertical_scroll_entry.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace shell {

// A long list on a vertical scroller that keeps only the rows in view alive: rows come from the
// scene's object pool as they scroll in and go back as they scroll out. Row i sits at local y
// -_itemHeight * i - _positionOffsetY under the scroller's content. It listens to the scroller's
// OnScroll while both live; either may go first.
template <class Data, std::derived_from<VerticalScrollEntry<Data>> Entry>
class PooledVerticalScrollController final {
public:
    PooledVerticalScrollController(VerticalScrollController& scrollController,
                                   const engine::Prefab& reference, int poolSize, float scale)
        : _scrollController(scrollController), _reference(reference), _scale(scale) {
        _listener = scrollController.OnScroll.Add([this] { OnScroll(); });
        ObjectPool::Instance().CreatePool(reference, poolSize);
    }
    ~PooledVerticalScrollController() {
        if (VerticalScrollController* controller = _scrollController.Get())
            controller->OnScroll.Remove(_listener);
    }
    PooledVerticalScrollController(const PooledVerticalScrollController&) = delete;
    PooledVerticalScrollController& operator=(const PooledVerticalScrollController&) = delete;

    void SetScrollParameters(int visibleCount, float itemHeight, float positionOffsetY,
                             float scrollOffsetY) {
        _visibleCount = visibleCount;
        _itemHeight = itemHeight;
        _positionOffsetY = positionOffsetY;
        _scrollOffsetY = scrollOffsetY;
    }
    // Told the new top index whenever it changes.
    void ListenIndexChange(std::function<void(int)> onIndexChange) {
        _onIndexChange = std::move(onIndexChange);
    }
    void UpdateDataProvider(std::vector<Data> data) {
        _dataProvider = std::move(data);
        ClearAll();
        UpdateIndex();
    }
    // Replaces one item (an index outside the list changes nothing) and lays the rows again.
    void UpdateDataAt(int index, Data data) {
        if (index < 0 || index >= static_cast<int>(_dataProvider.size())) return;
        _dataProvider[static_cast<std::size_t>(index)] = std::move(data);
        ClearAll();
        UpdateIndex();
    }
    // Replaces one item and shows it on its live row, if any, without laying the rows out again
    // (a row mid-animation keeps playing). An index outside the list changes nothing.
    void ReplaceDataAt(int index, Data data) {
        if (index < 0 || index >= static_cast<int>(_dataProvider.size())) return;
        _dataProvider[static_cast<std::size_t>(index)] = std::move(data);
        if (Entry* entry = EntryAt(index))
            entry->SetContent(_dataProvider[static_cast<std::size_t>(index)]);
    }
    // Every live row shows its item again, the last added first.
    void UpdateAllEntries() {
        for (auto live = _content.rbegin(); live != _content.rend(); ++live) {
            if (Entry* entry = live->entry.Get())
                entry->SetContent(_dataProvider[static_cast<std::size_t>(live->index)]);
        }
    }
    // Every live row goes back to the pool.
    void ClearAll() {
        for (const Live& live : _content)
            ObjectPool::Instance().Recycle(live.entry.Get());
        _content.clear();
    }
    void DestroyPool() { ObjectPool::Instance().DestroyAll(_reference); }

    [[nodiscard]] int CurrentIndex() const { return _currentIndex; }
    // The live row of a data index; none while it is out of view.
    [[nodiscard]] Entry* EntryAt(int index) const {
        for (const Live& live : _content) {
            if (live.index == index) return live.entry.Get();
        }
        return nullptr;
    }
    [[nodiscard]] std::vector<int> LiveIndices() const {
        std::vector<int> indices;
        indices.reserve(_content.size());
        for (const Live& live : _content)
            indices.push_back(live.index);
        std::sort(indices.begin(), indices.end());
        return indices;
    }

    // After the scroller moved: the rows follow when the top index changed.
    void OnScroll() {
        const VerticalScrollController* controller = _scrollController.Get();
        if (controller == nullptr) return;
        const int index = std::max(0, controller->GetScrollTopIndex(_itemHeight, _scrollOffsetY));
        if (index == _currentIndex) return;
        _currentIndex = index;
        UpdateIndex();
        if (_onIndexChange) _onIndexChange(index);
    }

private:
    struct Live {
        int index;
        engine::Handle<Entry> entry;
    };

    void UpdateIndex() {
        const int first = _currentIndex;
        const int end = _currentIndex + _visibleCount;
        std::erase_if(_content, [first, end](const Live& live) {
            if (live.index >= first && live.index < end) return false;
            ObjectPool::Instance().Recycle(live.entry.Get());
            return true;
        });
        VerticalScrollController* controller = _scrollController.Get();
        engine::GameObject* content = controller != nullptr ? controller->Content.Get() : nullptr;
        const int last = std::min(end, static_cast<int>(_dataProvider.size()));
        for (int index = std::max(first, 0); index < last; ++index) {
            if (EntryAt(index) != nullptr) continue;
            engine::GameObject& copy = ObjectPool::Instance().Spawn(_reference);
            if (copy.Parent() == nullptr && content != nullptr) {
                copy.SetParent(content, /*worldPositionStays=*/false);
                copy.transform().SetLocalScale(_scale);
            }
            copy.transform().SetLocalPosition(
                {0, -_itemHeight * static_cast<float>(index) - _positionOffsetY, 0});
            Entry* entry = copy.GetComponent<Entry>();
            if (entry == nullptr) {
                ObjectPool::Instance().Recycle(&copy);
                continue;
            }
            entry->SetContent(_dataProvider[static_cast<std::size_t>(index)]);
            _content.push_back({index, engine::Handle<Entry>(entry)});
        }
    }

    engine::Handle<VerticalScrollController> _scrollController;
    std::vector<Data> _dataProvider;
    const engine::Prefab& _reference;  // prefabs live for the whole program
    int _currentIndex = 0;
    std::vector<Live> _content;  // in the order the rows were added
    int _visibleCount = 10;
    float _itemHeight = 2.0f;
    float _positionOffsetY = 0.0f;
    float _scrollOffsetY = 3.0f;
    float _scale = 1.0f;
    std::function<void(int)> _onIndexChange;
    int _listener = 0;  // on the scroller's OnScroll
};

}  // namespace shell
