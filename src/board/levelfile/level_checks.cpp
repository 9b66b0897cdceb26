/*
 * Checks a parsed level and collects its problems, each as a field, its value and a message.
 * CheckLevel() and FirstProblem() each build a short-lived Checker, whose Run() takes the checks
 * in a fixed order, all appending to one list. The size check goes first, because the checks that
 * index the cell table depend on its result and are skipped when it fails. The scope sets how much
 * is asked: loading gets the basic checks, wider scopes add the authoring rules, and the authoring
 * scope also adds the arrival and tutorial rules.
 */
#include "board/levelfile/level_checks.h"

#include "board/kinds/goal_table.h"
#include "board/kinds/item_kind_table.h"
#include "board/kinds/tiled_editor_id.h"
#include "board/levelfile/condition_text.h"
#include "board/levelfile/introductions.h"
#include "board/levelfile/move_limit.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>

namespace board {
namespace {

constexpr int kGoalSlots = 4;
// A hostile file's text can be as long as the file: a message quotes no more than this.
constexpr std::size_t kMaxQuotedBytes = 64;

std::string Quote(std::string_view text) {
    if (text.size() <= kMaxQuotedBytes) return fmt::format("\"{}\"", text);
    // Cut at a character boundary so that the message stays UTF-8.
    std::size_t cut = kMaxQuotedBytes;
    // text[cut] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut would split a character, so it moves back. For a three-byte character at bytes 63 to 65,
    // cut goes from 64 to 63 and the whole character is dropped. The size test above keeps
    // text[64] in range.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
        --cut;
    return fmt::format("\"{}...\" ({} bytes)", text.substr(0, cut), text.size());
}

// "a crate", "an oyster".
std::string WithArticle(std::string_view name) {
    const bool vowel =
        !name.empty() && std::string_view("aeiou").find(name[0]) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", name);
}

// Holds one level, one scope and the problems found so far. The check methods return early when
// their scope flag is off, so Run() can call them without looking at the scope.
class Checker final {
public:
    // Load turns both rule flags off and Authoring turns both on. Any other scope gets the
    // authoring rules without the arrival ones.
    Checker(const LevelMetaData& level, std::optional<int> levelNo, CheckScope scope,
            bool firstOnly)
        : _level(level),
          _levelNo(levelNo),
          _authoring(scope != CheckScope::Load),
          _arrivals(scope == CheckScope::Authoring),
          _firstOnly(firstOnly) {}

    // Runs once per Checker, since it moves the list out at the end. The order of the calls is
    // also the order of the problems, and so decides which one FirstProblem() reports. Goals(),
    // MoveLimit(), Stars() and Groups() don't read the cell table, so they run even when its size
    // is wrong.
    std::vector<LevelProblem> Run() {
        const bool cellsFit = Board();
        if (!Done()) Goals();
        if (!Done()) MoveLimit();
        if (!Done()) Stars();
        if (!Done() && cellsFit) Cells();
        if (!Done() && cellsFit) MultiCellPlacements();
        if (!Done()) Groups();
        if (!Done() && cellsFit) Arrivals();
        if (!Done() && cellsFit) TutorialCells();
        if (!Done() && cellsFit) GoalSources();
        return std::move(_problems);
    }

private:
    void Problem(std::string field, std::string value, std::string message) {
        _problems.push_back({std::move(field), std::move(value), std::move(message)});
    }

    // The loops ask this after each problem, so that a file of a thousand faults costs one.
    [[nodiscard]] bool Done() const { return _firstOnly && !_problems.empty(); }

    // Size and cell count; true when the cell table can be indexed.
    bool Board() {
        if (auto problem = TableSizeProblem(_level.Width, _level.Height, _level.CellList.size())) {
            // Nothing may index the cells after this. CellField() would also divide by the width,
            // which may be zero here.
            _problems.push_back(std::move(*problem));
            return false;
        }
        const int rows = PlayableRows(_level);
        // Too many playable rows is a problem, yet the method still returns true: the table's size
        // agrees with its cell count, so the later checks can index it.
        if (rows > kMaxBoardRows) {
            Problem("Height", std::to_string(_level.Height),
                    fmt::format("the board has {} playable rows; boards have at most {}", rows,
                                kMaxBoardRows));
        }
        return true;
    }

    // Outside the authoring rules only one thing matters, that at least one goal has a known name.
    // The loop then just gathers anyKnown and skips the checks on single goals.
    void Goals() {
        bool anyKnown = false;
        for (std::size_t i = 0; i < _level.GoalList.size() && !Done(); ++i) {
            const GoalMetaData& goal = _level.GoalList[i];
            const bool known = FindGoalName(goal.Name).has_value();
            anyKnown = anyKnown || known;
            if (!_authoring) continue;
            const std::string field = fmt::format("GoalList[{}]", i);
            if (!known) Problem(field + ".Name", Quote(goal.Name), "not a goal name");
            if (goal.Count < 0) {
                Problem(field + ".Count", std::to_string(goal.Count), "must be at least 0");
            }
        }
        // An empty goal list ends up here too. In first-only mode the loop may have stopped before
        // reaching a known goal, but then a problem is already in the list and this one lands
        // behind it, where FirstProblem() doesn't look.
        if (!anyKnown) {
            Problem("GoalList", fmt::format("{} goals", _level.GoalList.size()),
                    "no goal with a known name; the level could never be won");
        }
        if (_authoring && _level.GoalList.size() > kGoalSlots) {
            Problem("GoalList", fmt::format("{} goals", _level.GoalList.size()),
                    fmt::format("at most {} goals fit the goal panel", kGoalSlots));
        }
    }

    void MoveLimit() {
        // The limit is worked out from the level number together with MoveCount, so without a
        // number there is nothing to check.
        if (!_levelNo) return;
        const int limit = MaximumMovesAllowedFor(*_levelNo, _level.MoveCount);
        if (limit <= 0) {
            Problem("MoveCount", std::to_string(_level.MoveCount),
                    fmt::format("level {} would start with a move limit of {}", *_levelNo, limit));
        }
    }

    void Stars() {
        if (!_authoring) return;
        for (std::size_t i = 1; i < _level.Stars.size() && !Done(); ++i) {
            // Equal scores fail as well: 100, 200, 200 gives a problem at Stars[2]. Starting at 1
            // means that lists of no or one star pass.
            if (_level.Stars[i] <= _level.Stars[i - 1]) {
                Problem(fmt::format("Stars[{}]", i), std::to_string(_level.Stars[i]),
                        fmt::format("must be above the star before it ({})", _level.Stars[i - 1]));
            }
        }
    }

    // "CellList[12].Id (board row 1, column 3)": rows counted from the top, as the source lists
    // them.
    std::string CellField(std::size_t index, std::string_view member) const {
        // With a width of 9, index 12 is row 12 / 9 = 1 and column 12 % 9 = 3. The division needs
        // a width of at least 1, so only checks that run after Board() has succeeded may call
        // this.
        const auto width = static_cast<std::size_t>(_level.Width);
        return fmt::format("CellList[{}]{} (board row {}, column {})", index, member, index / width,
                           index % width);
    }

    // Checks each cell by itself: it has an object, the object's id is a known tile, a group tile
    // names a group the level defines, and a bubble has a cell to sit on. The groups are gathered
    // first so that each cell needs only a set lookup.
    void Cells() {
        if (!_authoring) return;
        std::set<GroupId> defined;
        for (const GroupMetaData& group : _level.GroupList) {
            if (auto id = TiledToGroupId::AsGroupId(std::string_view{group.Name})) {
                defined.insert(*id);
            }
        }
        for (std::size_t i = 0; i < _level.CellList.size() && !Done(); ++i) {
            const CellMetaData& cell = _level.CellList[i];
            if (!cell.TiledObject) {
                Problem(CellField(i, ""), "no object",
                        "every cell needs a tile id (0 for no cell)");
                continue;
            }
            const std::int32_t id = cell.TiledObject->Id;
            if (!IsKnownTiledEditorId(id)) {
                Problem(CellField(i, ".Id"), std::to_string(id), "not a tile id");
                // The id must be known before it's cast to TiledEditorId below, so an unknown one
                // ends this cell's checks.
                continue;
            }
            const GroupId group = TiledToGroupId::AsGroupId(static_cast<TiledEditorId>(id));
            if (group != GroupId::None && !defined.contains(group)) {
                // GroupId values run one above the number in the name: value 4 is reported as
                // group3. Groups() uses the same offset to rebuild names.
                Problem(CellField(i, ".Id"), std::to_string(id),
                        fmt::format("a group tile, but the level has no group{}",
                                    static_cast<int>(group) - 1));
            }
            if (cell.BubbleCount > 0 && id == static_cast<std::int32_t>(TiledEditorId::None)) {
                Problem(CellField(i, ".BubbleCount"), std::to_string(cell.BubbleCount),
                        "a bubble on tile 0, where the board has no cell");
            }
        }
    }

    // The one list of kinds that fill four cells. Both the placement check and the tutorial check
    // rely on it, so a new 2x2 kind has to be added here.
    [[nodiscard]] static bool IsTwoByTwo(ItemType type) {
        return type == ItemType::GiantDuck || type == ItemType::GiantPinata ||
               type == ItemType::CanToss || type == ItemType::Soda;
    }

    [[nodiscard]] static bool CoversTwoByTwo(std::int32_t id) {
        return IsKnownTiledEditorId(id) && IsTwoByTwo(TiledToItemType::AsItemType(id));
    }

    // A 2x2 item's tile names its bottom-left cell; its other three cells must be on the board,
    // be cells, and hold nothing (tile 9) that another item or another 2x2 item claims.
    void MultiCellPlacements() {
        if (!_authoring) return;
        const int width = _level.Width;
        const int rows = PlayableRows(_level);
        // Here y counts up from the bottom row, while the table lists its rows from the top. In a
        // table 9 wide and 10 high, (2, 0) is (10 - 1 - 0) * 9 + 2 = 83. The flip uses the full
        // Height, because the separator row and the rows above it are stored in the table too.
        const auto indexOf = [&](int x, int y) {
            return static_cast<std::size_t>(_level.Height - 1 - y) *
                       static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x);
        };
        const auto idAt = [&](std::size_t index) -> std::optional<std::int32_t> {
            const CellMetaData& cell = _level.CellList[index];
            if (!cell.TiledObject) return std::nullopt;
            return cell.TiledObject->Id;
        };
        // Table indexes already taken by a 2x2 item. Items at (1, 0) and (0, 1) both reach (1, 1):
        // the first claims it, and the second then fails to insert it and is reported.
        std::set<std::size_t> claimed;
        for (int y = 0; y < rows && !Done(); ++y) {
            for (int x = 0; x < width && !Done(); ++x) {
                const std::size_t master = indexOf(x, y);
                const std::optional<std::int32_t> id = idAt(master);
                if (!id || !CoversTwoByTwo(*id)) continue;
                // Tested against the playable rows, not Height, so an item can't reach into the
                // separator row. It has to come before the loop over the parts, which indexes x +
                // 1 and y + 1 unchecked.
                if (x + 1 >= width || y + 1 >= rows) {
                    Problem(CellField(master, ".Id"), std::to_string(*id),
                            "a 2x2 item here would reach off the board (it covers the cells "
                            "up and to the right)");
                    continue;
                }
                if (!claimed.insert(master).second) {
                    Problem(CellField(master, ".Id"), std::to_string(*id),
                            "inside another 2x2 item");
                    continue;
                }
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                    const std::size_t part = indexOf(x + dx, y + dy);
                    const std::optional<std::int32_t> partId = idAt(part);
                    // A part without an object compares unequal to any id, so it fails here and
                    // the else branch can dereference partId. Another 2x2 item's own tile on a
                    // covered cell fails here too, as it isn't 9.
                    if (partId != static_cast<std::int32_t>(TiledEditorId::Empty)) {
                        Problem(CellField(part, ".Id"),
                                partId ? std::to_string(*partId) : std::string("no object"),
                                fmt::format("covered by the 2x2 item at {}; must be 9 (empty)",
                                            CellField(master, "")));
                    } else if (!claimed.insert(part).second) {
                        Problem(CellField(part, ".Id"), std::to_string(*partId),
                                "covered by two 2x2 items");
                    }
                    if (Done()) break;
                }
            }
        }
    }

    // Names, conditions and weights are checked in every scope, while exact spelling, duplicates
    // and member content belong to the authoring rules.
    void Groups() {
        std::set<GroupId> seen;
        for (std::size_t g = 0; g < _level.GroupList.size() && !Done(); ++g) {
            const GroupMetaData& group = _level.GroupList[g];
            const std::string field = fmt::format("GroupList[{}]", g);
            const std::optional<GroupId> id =
                TiledToGroupId::AsGroupId(std::string_view{group.Name});
            if (!id) {
                Problem(field + ".Name", Quote(group.Name), "not \"group\" followed by a number");
            } else if (_authoring) {
                // The name is rebuilt from the id and compared, so a different spelling that still
                // parses to the same id is refused.
                const bool exact = *id != GroupId::None &&
                                   group.Name == fmt::format("group{}", static_cast<int>(*id) - 1);
                if (!exact) {
                    Problem(field + ".Name", Quote(group.Name), "must be group1 to group11");
                } else if (!seen.insert(*id).second) {
                    // Only exact names reach the insert, so a misspelt group is reported for its
                    // name and doesn't also count as the first of a pair.
                    Problem(field + ".Name", Quote(group.Name), "a second group of that name");
                }
            }
            for (std::size_t c = 0; c < group.Conditions.size() && !Done(); ++c) {
                const MapFieldEntry& condition = group.Conditions[c];
                const std::string at = fmt::format("{}.Conditions[{}]", field, c);
                if (!ConditionItemType(condition.key)) {
                    Problem(at + ".key", Quote(condition.key),
                            "not one of countofballoon, countofwatermelon, "
                            "countofcoloredballoon, countofgiantduck, countofduck, countofjelly");
                }
                // The length comes first because ParseConditionText() also returns none for a text
                // that is too long, and the message about a missing operator would then mislead.
                if (condition.value.size() > kMaxConditionTextLength) {
                    Problem(at + ".value", Quote(condition.value),
                            fmt::format("longer than the {} characters a condition may have",
                                        kMaxConditionTextLength));
                } else if (!ParseConditionText(condition.value)) {
                    Problem(at + ".value", Quote(condition.value),
                            "needs an operator (<=, >=, !=, =, >, <) and a number");
                }
            }
            if (!Done()) GroupWeights(group, field);
            if (_authoring && !Done()) GroupContent(group, field);
        }
    }

    // The member weights are summed into the cumulative table the refill draws from: every
    // running sum, taken in 64 bits, must stay within the bound, or that table would overflow.
    void GroupWeights(const GroupMetaData& group, const std::string& field) {
        std::int64_t sum = 0;
        for (std::size_t m = 0; m < group.Items.size(); ++m) {
            const std::int32_t ratio = group.Items[m].Ratio;
            // A ratio of 0 weighs 1, so members with ratios 0, 5 and 0 give running sums of 1, 6
            // and 7. The sum is within the bound before each addition and a ratio has 32 bits, so
            // the 64-bit sum can't overflow.
            sum += ratio == 0 ? 1 : ratio;
            if (sum > kMaxGroupWeight || sum < -kMaxGroupWeight) {
                Problem(fmt::format("{}.Items[{}].Ratio", field, m), std::to_string(ratio),
                        fmt::format("the group's ratios add up to {} here; they may add up to "
                                    "at most {}",
                                    sum, kMaxGroupWeight));
                // One report per group is enough, as later sums would mostly repeat the same
                // excess.
                return;
            }
        }
    }

    // Authoring rules for a group's own ratio, its members and its drop columns. It doesn't ask
    // Done() between steps, so in first-only mode it may add several problems, of which the front
    // one is used.
    void GroupContent(const GroupMetaData& group, const std::string& field) {
        if (group.Ratio < 0) {
            Problem(field + ".Ratio", std::to_string(group.Ratio), "must not be negative");
        }
        for (std::size_t m = 0; m < group.Items.size(); ++m) {
            const TiledObjectMetaData& item = group.Items[m];
            const std::string at = fmt::format("{}.Items[{}]", field, m);
            if (!IsKnownTiledEditorId(item.Id)) {
                // An unknown id is never turned into an item type; the refill rule below is only
                // tried for known tiles.
                Problem(at + ".Id", std::to_string(item.Id), "not a tile id");
            } else if (group.UseForDrop == 1) {
                const ItemType type = TiledToItemType::AsItemType(item.Id);
                if (type == ItemType::Rocket || type == ItemType::DiscoBall) {
                    Problem(at + ".Id", std::to_string(item.Id),
                            "rockets and disco balls cannot be refill members (a refill loses "
                            "their direction and colour)");
                }
            }
            if (item.Ratio < 0) {
                Problem(at + ".Ratio", std::to_string(item.Ratio), "must not be negative");
            }
        }
        // Groups() runs even after Board() has refused the size, so Width may be zero or negative
        // here, and then each column listed is reported.
        for (std::size_t d = 0; d < group.DropPosList.size(); ++d) {
            const std::int32_t column = group.DropPosList[d];
            if (column < 0 || column >= _level.Width) {
                // 64 bits: a hostile Width can be the lowest int32.
                Problem(
                    fmt::format("{}.DropPosList[{}]", field, d), std::to_string(column),
                    fmt::format("off the board (columns 0 to {})", std::int64_t{_level.Width} - 1));
            }
        }
    }

    // The value must be exactly "1"; a Frame property with any other text counts as no frame.
    [[nodiscard]] static bool IsFramed(const TiledObjectMetaData& object) {
        for (const MapFieldEntry& property : object.Properties) {
            if (property.key == "Frame" && property.value == "1") return true;
        }
        return false;
    }

    // Gives None for an unknown id, so callers can pass any number from the level. None has no
    // introduction row, so such a tile is never too early; Cells() is what reports it.
    [[nodiscard]] static ItemType KindOfTile(std::int32_t id) {
        return IsKnownTiledEditorId(id) ? TiledToItemType::AsItemType(id) : ItemType::None;
    }

    // The row of a kind this level is too early for, or none.
    [[nodiscard]] const Introduction* TooEarly(ItemType kind) const {
        const Introduction* row = IntroductionOf(kind);
        return row != nullptr && row->level > *_levelNo ? row : nullptr;
    }

    void Early(std::string field, std::string value, const Introduction& row) {
        Problem(std::move(field), std::move(value),
                fmt::format("level {} is too early for {}: it first appears at level {}", *_levelNo,
                            WithArticle(row.name), row.level));
    }

    // No kind stands on the board, in a refill or in a goal before the level that brings it.
    void Arrivals() {
        if (!_arrivals || !_levelNo) return;
        for (std::size_t i = 0; i < _level.CellList.size() && !Done(); ++i) {
            const CellMetaData& cell = _level.CellList[i];
            if (!cell.TiledObject) continue;
            const std::int32_t id = cell.TiledObject->Id;
            if (const Introduction* row = TooEarly(KindOfTile(id))) {
                Early(CellField(i, ".Id"), std::to_string(id), *row);
            }
            // Bubbles and frames lie on top of a cell's own item, so the tile's kind doesn't show
            // them. One cell can therefore give up to three problems: its tile, its bubble and its
            // frame.
            if (const Introduction* row = TooEarly(ItemType::Bubble);
                row != nullptr && cell.BubbleCount > 0) {
                Early(CellField(i, ".BubbleCount"), std::to_string(cell.BubbleCount), *row);
            }
            if (const Introduction* row = TooEarly(ItemType::Frame);
                row != nullptr && IsFramed(*cell.TiledObject)) {
                Early(CellField(i, ".Properties"), "\"Frame\"", *row);
            }
        }
        // Members count in each group, whether or not the group is used for drops.
        for (std::size_t g = 0; g < _level.GroupList.size() && !Done(); ++g) {
            const std::vector<TiledObjectMetaData>& items = _level.GroupList[g].Items;
            for (std::size_t m = 0; m < items.size() && !Done(); ++m) {
                const std::string at = fmt::format("GroupList[{}].Items[{}]", g, m);
                if (const Introduction* row = TooEarly(KindOfTile(items[m].Id))) {
                    Early(at + ".Id", std::to_string(items[m].Id), *row);
                }
                if (const Introduction* row = TooEarly(ItemType::Frame);
                    row != nullptr && IsFramed(items[m])) {
                    Early(at + ".Properties", "\"Frame\"", *row);
                }
            }
        }
        for (std::size_t i = 0; i < _level.GoalList.size() && !Done(); ++i) {
            const GoalMetaData& goal = _level.GoalList[i];
            const std::optional<GoalName> name = FindGoalName(goal.Name);
            // Goals() has already reported the unknown name.
            if (!name) continue;
            // A carrot goal is judged by the hat's row, so at level 300 the message says that it
            // is too early for a magic hat, which first appears at level 321.
            if (const Introduction* row = TooEarly(name->type)) {
                Early(fmt::format("GoalList[{}].Name", i), Quote(goal.Name), *row);
            }
        }
    }

    // Turns a playable cell into its index in CellList, and gives none for a position off the
    // board or in the separator row and above. Board() must have succeeded, since only the
    // coordinates are checked here.
    [[nodiscard]] std::optional<std::size_t> BoardIndex(int x, int y) const {
        if (x < 0 || y < 0 || x >= _level.Width || y >= PlayableRows(_level)) return std::nullopt;
        return static_cast<std::size_t>(_level.CellIndex(x, y));
    }

    // Off the board and a cell without an object both give None, so Holds() can probe neighbours
    // at x - 1 or y - 1 without testing the edges.
    [[nodiscard]] ItemType KindAt(int x, int y) const {
        const std::optional<std::size_t> index = BoardIndex(x, y);
        if (!index || !_level.CellList[*index].TiledObject) return ItemType::None;
        return KindOfTile(_level.CellList[*index].TiledObject->Id);
    }

    // Whether cell (x, y) of the board holds `kind`: as its item, its bubble, its frame, or under
    // a 2x2 item of that kind standing on it or on a neighbour below or to the left.
    [[nodiscard]] bool Holds(int x, int y, ItemType kind) const {
        // The caller must pass a cell on the board, as the index is dereferenced unchecked;
        // TutorialCells() tests both coordinates first.
        const std::size_t index = *BoardIndex(x, y);
        const CellMetaData& cell = _level.CellList[index];
        if (KindAt(x, y) == kind) return true;
        if (kind == ItemType::Bubble) return cell.BubbleCount > 0;
        if (kind == ItemType::Frame) return cell.TiledObject && IsFramed(*cell.TiledObject);
        if (!IsTwoByTwo(kind)) return false;
        // A 2x2 item's tile is on its bottom-left cell, so the search goes back left and down. For
        // (4, 3), the offset (1, 1) finds an item whose tile is at (3, 2).
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            if (KindAt(x - dx, y - dy) == kind) return true;
        }
        return false;
    }

    // The level that brings a kind holds it where the kind's tutorial points.
    void TutorialCells() {
        if (!_arrivals || !_levelNo) return;
        const int rows = PlayableRows(_level);
        for (const Introduction& row : Introductions()) {
            // Rows of other levels are passed over, and so is a kind that arrives without a
            // tutorial, such as the giant duck at level 11.
            if (row.level != *_levelNo || row.cells.empty()) continue;
            bool any = false;
            for (const CellPoint& cell : row.cells) {
                if (Done()) return;
                const std::string where =
                    fmt::format("the {} tutorial's cell ({}, {})", row.name, cell.x, cell.y);
                if (cell.x < 0 || cell.x >= _level.Width) {
                    Problem("Width", std::to_string(_level.Width),
                            fmt::format("{} is off the board (columns 0 to {})", where,
                                        _level.Width - 1));
                    continue;
                }
                // Measured against the playable rows, so a tutorial cell on the separator row
                // counts as off the board.
                if (cell.y < 0 || cell.y >= rows) {
                    Problem("Height", fmt::format("{} ({} board rows)", _level.Height, rows),
                            fmt::format("{} is off the board (rows 0 to {})", where, rows - 1));
                    continue;
                }
                const std::size_t index = *BoardIndex(cell.x, cell.y);
                const auto& object = _level.CellList[index].TiledObject;
                // A missing object is treated as tile 0, so both get the same message about having
                // no cell.
                const std::int32_t id = object ? object->Id : 0;
                if (id == static_cast<std::int32_t>(TiledEditorId::None)) {
                    Problem(CellField(index, ".Id"), std::to_string(id),
                            fmt::format("{} has no cell", where));
                    continue;
                }
                // Masters wants the item's own tile on this very cell, so a cell that a 2x2 item
                // merely covers doesn't count. The other rules accept a covered cell through
                // Holds().
                const bool holds = row.rule == TutorialCellRule::Masters
                                       ? KindAt(cell.x, cell.y) == row.kind
                                       : Holds(cell.x, cell.y, row.kind);
                any = any || holds;
                // Under Some a single miss is no problem; it only leaves any unchanged for the
                // test after the loop.
                if (!holds && row.rule != TutorialCellRule::Some) {
                    Problem(CellField(index, ".Id"), std::to_string(id),
                            fmt::format("{} must hold {}", where, WithArticle(row.name)));
                }
            }
            // Reported once for the whole tutorial, after all its cells have been tried. Cells off
            // the board or without a cell have had their own problems by then and never set any.
            if (!any && row.rule == TutorialCellRule::Some && !Done()) {
                Problem("CellList", fmt::format("{} cells", _level.CellList.size()),
                        fmt::format("none of the {} tutorial's {} cells holds {}", row.name,
                                    row.cells.size(), WithArticle(row.name)));
            }
        }
    }

    // Every goal's kind can turn up: on the board (the rows above it included), in a group, or
    // thrown onto the board by a hat (carrots) or a fish (bubbles).
    void GoalSources() {
        if (!_authoring) return;
        std::set<ItemType> sources;
        // Adds what an object brings: its own kind, what it throws, and its frame. Cells and group
        // members share it, so a fish in a refill group makes a bubble goal reachable just as one
        // on the board does.
        const auto add = [&sources](const TiledObjectMetaData& object) {
            const ItemType kind = KindOfTile(object.Id);
            sources.insert(kind);
            if (kind == ItemType::MagicHat) sources.insert(ItemType::Carrot);
            if (kind == ItemType::Fish) sources.insert(ItemType::Bubble);
            if (IsFramed(object)) sources.insert(ItemType::Frame);
        };
        for (const CellMetaData& cell : _level.CellList) {
            if (cell.TiledObject) add(*cell.TiledObject);
            if (cell.BubbleCount > 0) sources.insert(ItemType::Bubble);
        }
        // All sources are gathered before the goals are looked at, so a goal may be met by any
        // cell or any group, used for drops or not.
        for (const GroupMetaData& group : _level.GroupList) {
            for (const TiledObjectMetaData& item : group.Items)
                add(item);
        }
        for (std::size_t i = 0; i < _level.GoalList.size() && !Done(); ++i) {
            const GoalMetaData& goal = _level.GoalList[i];
            const std::optional<GoalName> name = FindGoalName(goal.Name);
            if (!name || sources.contains(name->type)) continue;
            Problem(fmt::format("GoalList[{}].Name", i), Quote(goal.Name),
                    "nothing of this kind can ever appear: none on the board, in a group, or "
                    "thrown by a hat or a fish");
        }
    }

    // Only a reference, so the level must outlive the Checker; both callers use theirs within a
    // single expression.
    const LevelMetaData& _level;
    std::optional<int> _levelNo;
    bool _authoring;
    bool _arrivals;  // the level's kind rules apply
    bool _firstOnly;
    std::vector<LevelProblem> _problems;
};

}  // namespace

std::string LevelProblem::Text() const {
    return fmt::format("{} {}: {}", field, value, message);
}

// Stops at the first mismatch, with the width tested before the height and the count last. Both
// ranges are settled before the multiplication, which therefore can't overflow however large the
// numbers in the file were. A width of 2 and a height of 3 need exactly 6 cells; 5 or 7 are
// refused.
std::optional<LevelProblem> TableSizeProblem(std::int64_t width, std::int64_t height,
                                             std::size_t cellCount) {
    if (width < 1) return LevelProblem{"Width", std::to_string(width), "must be at least 1"};
    if (width > kMaxBoardColumns) {
        return LevelProblem{"Width", std::to_string(width),
                            fmt::format("boards have at most {} columns", kMaxBoardColumns)};
    }
    if (height < 1) return LevelProblem{"Height", std::to_string(height), "must be at least 1"};
    if (height > kMaxTableRows) {
        return LevelProblem{"Height", std::to_string(height),
                            fmt::format("cell tables have at most {} rows, the separator row and "
                                        "the rows above it included",
                                        kMaxTableRows)};
    }
    // Both at most a few hundred by now.
    const std::int64_t expected = width * height;
    if (static_cast<std::int64_t>(cellCount) != expected) {
        return LevelProblem{"CellList", fmt::format("{} cells", cellCount),
                            fmt::format("Width x Height needs {} cells", expected)};
    }
    return std::nullopt;
}

// Counts the rows below the separator by walking up column 0, the only column it reads. A
// separator at row 9 leaves rows 0 to 8, so the result is 9; without one, all of Height is
// playable.
int PlayableRows(const LevelMetaData& level) {
    for (int row = 0; row < level.Height; ++row) {
        const std::int64_t index = level.CellIndex(0, row);
        // Stops at an index outside the list, so a table shorter than Width x Height isn't read
        // past its end; the result is then Height.
        if (index < 0 || index >= static_cast<std::int64_t>(level.CellList.size())) break;
        const auto& object = level.CellList[static_cast<std::size_t>(index)].TiledObject;
        if (object && object->Id == static_cast<std::int32_t>(TiledEditorId::Seperator)) {
            return row;
        }
    }
    return level.Height;
}

std::vector<LevelProblem> CheckLevel(const LevelMetaData& level, std::optional<int> levelNo,
                                     CheckScope scope) {
    return Checker(level, levelNo, scope, /*firstOnly=*/false).Run();
}

// Returns the earliest problem in the order Run() checks things. The list can hold more than one
// even in first-only mode, because some checks add several before asking Done(), so only the front
// is taken.
std::optional<LevelProblem> FirstProblem(const LevelMetaData& level, std::optional<int> levelNo,
                                         CheckScope scope) {
    std::vector<LevelProblem> problems = Checker(level, levelNo, scope, /*firstOnly=*/true).Run();
    if (problems.empty()) return std::nullopt;
    return std::move(problems.front());
}

}  // namespace board
