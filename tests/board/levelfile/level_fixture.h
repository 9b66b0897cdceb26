/*
 * Builds one level entirely in code, with no file to read or parse, and returns it by value so
 * that a test can alter its own copy.
 */
#pragma once
#include "board/levelfile/level_meta_data.h"

#include <string>

namespace level_fixture {

// A small valid level: a 3 x 2 board of cubes, one red goal, one refill group.
inline board::LevelMetaData SmallLevel() {
    board::LevelMetaData level;
    level.Name = "Small";
    level.Width = 3;
    level.Height = 2;
    level.MoveCount = 20;
    level.GoalList.push_back({.Name = "redcubegoal", .Count = 5, .unknownFields = {}});
    // The ids fill the board cell by cell, so their number must stay Width times Height, here 3 x
    // 2 = 6.
    for (const int id : {1, 2, 3, 2, 2, 1}) {
        board::CellMetaData cell;
        cell.TiledObject.emplace().Id = id;
        level.CellList.push_back(cell);
    }
    board::GroupMetaData group;
    group.Name = "group1";
    group.Ratio = 100;
    group.UseForDrop = 1;
    for (const int id : {1, 2, 3})
        group.Items.push_back({.Id = id, .Ratio = 1, .Properties = {}, .unknownFields = {}});
    level.GroupList.push_back(group);
    level.Stars = {100, 200, 300};
    return level;
}

}  // namespace level_fixture
