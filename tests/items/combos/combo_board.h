#pragma once
#include "../specials/special_board.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item_factory.h"
#include "board/kinds/tiled_editor_id.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/specials/special_prefabs.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test {

inline constexpr auto kRedBall =
    static_cast<board::TiledEditorId>(static_cast<int>(board::TiledEditorId::DiscoBallColor1) + 1);

// Merges make the real combos through an item factory on the board's container and level, and
// big blasts and disco rays leave real special items.
inline void MakeRealCombos(PlayBoard& board) {
    items::RegisterAllItemKinds();
    MakeRealSpecials(board);
    auto factory = std::make_shared<board::ItemFactory>();
    factory->SetItemContainer(*board.Hooks().itemContainer.Get());
    factory->SetCurrentLevel(&board.GetLevel());
    board.Hooks().makeCombo = [factory](board::MatchGroup::Pooled group, engine::Vec3 position) {
        return factory->CreateComboItem(std::move(group), position);
    };
}

// Which cells lost the item they held when watching began: one row per board row, top first,
// "x" for a cell whose item went and "." for one whose item stayed (or that held none). The
// record outlives the map: items removed later still write into it.
class HitMap final {
public:
    explicit HitMap(board::Grid& grid) : _width(grid.Width()), _height(grid.Height()) {
        for (board::Cell* cell : grid.WalkOnExistings()) {
            if (!cell->HasItem()) continue;
            const std::pair<int, int> at{cell->X(), cell->Y()};
            cell->CurrentItem()->SubscribeCleanUpResources([hit = _hit, at] { hit->insert(at); });
        }
    }

    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = _height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < _width; ++x) {
                if (x > 0) row += ' ';
                row += _hit->contains({x, y}) ? 'x' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }
    [[nodiscard]] std::size_t Count() const { return _hit->size(); }

private:
    int _width;
    int _height;
    std::shared_ptr<std::set<std::pair<int, int>>> _hit =
        std::make_shared<std::set<std::pair<int, int>>>();
};

// A board of one cube colour, `width` x `height`.
inline std::vector<std::string> FullRows(int width, int height, char cube) {
    std::string row;
    for (int x = 0; x < width; ++x) {
        if (x > 0) row += ' ';
        row += cube;
    }
    return std::vector<std::string>(static_cast<std::size_t>(height), row);
}

inline std::vector<std::string_view> Views(const std::vector<std::string>& rows) {
    return {rows.begin(), rows.end()};
}

}  // namespace test
