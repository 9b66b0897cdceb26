/*
 * Turns rows of text into a playable board in two passes: first a cell object for each position,
 * holes included, then an item for each existing cell. Between the passes the columns are linked
 * and the cell positions frozen, because items are placed from those frozen positions. The
 * resulting RowsBoard owns the level and the grid, while the scene objects belong to the engine
 * and are reached through a handle.
 */
#include "board/builder/board_from_rows.h"

#include "board/core/board_prefabs.h"
#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/shadows.h"
#include "board/core/solid_color_item.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"

#include <algorithm>
#include <string>

namespace board {
namespace {

constexpr char kHoleToken = '.';
constexpr char kEmptyToken = '-';
// A letter's index here is cast straight to MatchType and back, so the order must match the enum:
// 'B' is at index 2 and becomes the colour with value 2.
constexpr std::string_view kCubeTokens = "YRBGPO";  // in colour order
static_assert(kCubeTokens.size() == kCubeColorCount);

std::string WithoutSpaces(std::string_view row) {
    std::string tokens;
    for (const char c : row) {
        if (c != ' ' && c != '\t') tokens.push_back(c);
    }
    return tokens;
}

std::optional<MatchType> CubeColorOf(char token) {
    const std::size_t index = kCubeTokens.find(token);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<MatchType>(index);
}

// Links each column's cells below and above, skipping holes, and marks floors and refill cells.
void LinkColumns(Grid& grid) {
    for (int x = 0; x < grid.Width(); ++x) {
        Cell* lastExisting = nullptr;
        for (int y = 0; y < grid.Height(); ++y) {
            Cell* cell = grid.At(x, y);
            if (cell == nullptr || !cell->Exists()) continue;
            Cell* below = y > 0 ? grid.At(x, y - 1) : nullptr;
            Cell* above = y + 1 < grid.Height() ? grid.At(x, y + 1) : nullptr;
            // The direct neighbours stay null across a hole, while the first existing bottom cell
            // skips it. In a column of cell, hole, cell, the upper cell has no cell just below but
            // still links to row 0, so it is not a floor.
            cell->SetJustBelowCell(below != nullptr && below->Exists() ? below : nullptr);
            cell->SetJustAboveCell(above != nullptr && above->Exists() ? above : nullptr);
            cell->SetFirstExistingBottomCell(lastExisting);
            cell->SetIsFloor(lastExisting == nullptr);
            lastExisting = cell;
        }
        // After the upward walk this is the column's highest existing cell; a column made only of
        // holes has none.
        if (lastExisting != nullptr) lastExisting->SetIsFilling(true);
    }
}

}  // namespace

char CubeToken(MatchType color) {
    return IsCubeColor(color) ? kCubeTokens[static_cast<std::size_t>(color)] : '?';
}

RowsBoard::RowsBoard(engine::GameObject& root, int width, int height,
                     std::vector<engine::Handle<Cell>> cells)
    : _root(root),
      _level(std::make_unique<Level>()),
      _grid(std::make_unique<Grid>(width, height, std::move(cells))) {
    _grid->SetCurrentLevel(_level.get());
    _level->CurrentGrid = _grid.get();
}

// Items are told first, while the level and grid are still alive. The grid goes next, before the
// objects its cells live on, and the level last, as a member. Destroying the root needs an engine,
// so that step is skipped when the engine is already gone.
RowsBoard::~RowsBoard() {
    if (engine::GameObject* items = ItemContainer()) {
        for (const auto& child : items->Children()) {
            if (auto* item = child->GetComponent<Item>()) item->OnBeforeNewLevel();
        }
    }
    _grid.reset();
    if (engine::GameObject* root = _root.Get()) {
        if (engine::Engine::TryCurrent() != nullptr) engine::Destroy(*root);
    }
}

engine::GameObject* RowsBoard::ItemContainer() const {
    engine::GameObject* root = _root.Get();
    return root != nullptr ? root->FindChild("ItemContainer") : nullptr;
}

std::unique_ptr<RowsBoard> BuildBoardFromRows(std::span<const std::string_view> rows,
                                              const RowsItemMaker& maker) {
    std::vector<std::string> tokens;
    tokens.reserve(rows.size());
    for (const std::string_view row : rows)
        tokens.push_back(WithoutSpaces(row));
    const int height = static_cast<int>(tokens.size());
    int width = 0;
    for (const std::string& row : tokens)
        width = std::max(width, static_cast<int>(row.size()));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (static_cast<int>(tokens[i].size()) < width) {
            // The row number in the warning counts from 1 at the top of the text, unlike board
            // rows, which count from 0 at the bottom.
            engine::LogWarning("board rows: row ", i + 1, " has ", tokens[i].size(), " cells, not ",
                               width, "; the rest are holes");
        }
    }

    engine::GameObject& root = engine::CreateGameObject("Board");
    engine::GameObject& cellContainer = engine::CreateGameObject("CellContainer", &root);
    engine::GameObject& itemContainer = engine::CreateGameObject("ItemContainer", &root);
    // Centre the board on the origin; cells are one unit apart.
    const engine::Vec3 offset{(1.0f - static_cast<float>(width)) / 2.0f,
                              (1.0f - static_cast<float>(height)) / 2.0f, 0.0f};
    // With a width of 4 the x offset is -1.5, so the columns stand at -1.5 to 1.5. Only the cell
    // container moves; items get world positions later.
    cellContainer.transform().SetLocalPosition(offset);

    // The text's top line is the board's top row.
    auto tokenAt = [&](int x, int y) {
        // Flips the rows: with three lines, y = 0 reads tokens[2]. Reading past the end of a short
        // row gives a hole.
        const std::string& row = tokens[static_cast<std::size_t>(height - 1 - y)];
        return x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : kHoleToken;
    };

    std::vector<engine::Handle<Cell>> cells;
    cells.reserve(static_cast<std::size_t>(width * height));
    // Cells are stored column by column, so (x, y) lands at index x * height + y, the order in
    // which the Grid receives them.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            cells.emplace_back(CreateCell(cellContainer, x, y, tokenAt(x, y) != kHoleToken));
        }
    }

    auto board = std::make_unique<RowsBoard>(root, width, height, std::move(cells));
    Grid& grid = board->GetGrid();
    LinkColumns(grid);
    // Must follow the container's move and precede item placement, which reads the frozen
    // positions.
    for (Cell* cell : grid.WalkOnAll()) {
        if (cell != nullptr) cell->FreezePosition();
    }

    for (Cell* cell : grid.WalkOnExistings()) {
        const char token = tokenAt(cell->X(), cell->Y());
        if (token == kEmptyToken) continue;
        Item* item = nullptr;
        if (const std::optional<MatchType> color = CubeColorOf(token)) {
            item = &CreateSolidColorItem(itemContainer, CubeItemType(*color));
        } else if (maker) {
            item = maker(token, itemContainer);
        }
        // Reached both when there is no maker and when the maker returns null; a '-' was skipped
        // earlier and gives no warning.
        if (item == nullptr) {
            engine::LogWarning("board rows: no item for '", token, "' at (", cell->X(), ", ",
                               cell->Y(), "); the cell stays empty");
            continue;
        }
        item->OnItemCreated(board->GetLevel());
        item->transform().SetPosition(cell->GetFrozenPosition());
        cell->SetCurrentItem(item);
    }
    // Runs once all items are in their cells.
    UpdateShadows(grid);
    return board;
}

}  // namespace board
