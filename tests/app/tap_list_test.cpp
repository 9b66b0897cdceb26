/*
 * Runs the parsers for scripted taps (FRAME:COLUMN,ROW) and presses (FRAME:X,Y, with >X,Y for a
 * drag) over tables of lists. Good lists must give the expected entries and survive being written
 * out again; bad ones must give the exact error text, which is why the tables spell it out in
 * full. A parse result carries an optional error, and the tests check it before they use the
 * entries.
 */
#include "app/tap_list.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace app {
namespace {

struct GoodList {
    const char* text;
    std::vector<ScriptedTap> taps;
};

const GoodList kGoodLists[] = {
    {"40:3,4", {{40, 3, 4}}},
    {"40:3,4 100:5,0", {{40, 3, 4}, {100, 5, 0}}},
    {"  1:0,0\t3:8,8  ", {{1, 0, 0}, {3, 8, 8}}},  // a tap's two frames, no more
    {"7:12,30", {{7, 12, 30}}},                    // the board decides which cells exist
};

TEST(TapList, ReadsGoodListsAndWritesThemBack) {
    for (const GoodList& c : kGoodLists) {
        SCOPED_TRACE(c.text);
        const TapListParse parsed = ParseTapList(c.text);
        // The message after << is only built when the check fails, that is when there is an error
        // to dereference.
        ASSERT_FALSE(parsed.error) << *parsed.error;
        EXPECT_EQ(parsed.taps, c.taps);
        // Compares the entries and not the text, because the spacing need not survive: "
        // 1:0,0\t3:8,8  " has a tab and outer blanks.
        const TapListParse again = ParseTapList(FormatTapList(parsed.taps));
        EXPECT_EQ(again.taps, c.taps);
    }
}

// A list that must be refused, with the whole message expected; used for taps and presses alike.
struct BadList {
    const char* text;
    const char* error;
};

// The message quotes the entry at fault and not the whole list: "40:3,4 100:5" names only "100:5".
// A number too long to hold still counts as a number, so 99999999999 is reported as past the last
// frame. Two taps at frame 40 fail as out of order, while 40 and 41 fail as too close.
const BadList kBadLists[] = {
    {"", "the list is empty (taps are FRAME:COLUMN,ROW, e.g. \"40:3,4 100:5,0\")"},
    {"   ", "the list is empty (taps are FRAME:COLUMN,ROW, e.g. \"40:3,4 100:5,0\")"},
    {"40", "\"40\" is not FRAME:COLUMN,ROW"},
    {"40:3", "\"40:3\" is not FRAME:COLUMN,ROW"},
    {"40:3,4,5", "\"40:3,4,5\" is not FRAME:COLUMN,ROW"},
    {"40:3,4:5", "\"40:3,4:5\" is not FRAME:COLUMN,ROW"},
    {"40,3:4", "\"40,3:4\" is not FRAME:COLUMN,ROW"},
    {"40:3,4,", "\"40:3,4,\" is not FRAME:COLUMN,ROW"},
    {"40:3,4 100:5", "\"100:5\" is not FRAME:COLUMN,ROW"},
    {"x:3,4", "\"x:3,4\": the frame is not a whole number"},
    {":3,4", "\":3,4\": the frame is not a whole number"},
    {"40:-1,4", "\"40:-1,4\": the column is not a whole number"},
    {"40:3.5,4", "\"40:3.5,4\": the column is not a whole number"},
    {"40:3,", "\"40:3,\": the row is not a whole number"},
    {"40:3,+4", "\"40:3,+4\": the row is not a whole number"},
    {"99999999999:3,4", "\"99999999999:3,4\": the frame is past 100000, the last a run plays"},
    {"100001:3,4", "\"100001:3,4\": the frame is past 100000, the last a run plays"},
    {"40:99999999999,4", "\"40:99999999999,4\": the column is far too large"},
    {"0:3,4", "\"0:3,4\": frames count from 1"},
    {"100:5,0 40:3,4", "\"40:3,4\" is not after the tap before it; list taps in frame order"},
    {"40:3,4 40:5,0", "\"40:5,0\" is not after the tap before it; list taps in frame order"},
    {"40:3,4 41:5,0",
     "\"41:5,0\" is 1 frame after the tap before it; a tap takes 2 frames (press, release)"},
};

TEST(TapList, RefusesMalformedListsSayingWhatIsWrong) {
    for (const BadList& c : kBadLists) {
        SCOPED_TRACE(c.text);
        const TapListParse parsed = ParseTapList(c.text);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(*parsed.error, c.error);
    }
}

// Takes a span so that tables of different lengths fit. A list that is wrongly accepted ends the
// helper at the ASSERT, before the missing error is dereferenced.
void ExpectPressListsRefused(std::span<const BadList> lists) {
    for (const BadList& c : lists) {
        SCOPED_TRACE(c.text);
        const PressListParse parsed = ParsePressList(c.text);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(*parsed.error, c.error);
    }
}

TEST(PressList, ReadsPointsInFrameOrderAndSaysWhatIsWrongInItsOwnTerms) {
    const PressListParse good = ParsePressList(" 60:270,880  62:0,0 ");
    ASSERT_FALSE(good.error) << *good.error;
    // Frames 60 and 62 are exactly the two frames a press takes, the closest that is allowed.
    EXPECT_EQ(good.presses, (std::vector<ScriptedPress>{{60, 270, 880}, {62, 0, 0}}));

    const BadList bad[] = {
        {"", "the list is empty (presses are FRAME:X,Y, e.g. \"60:270,880 120:40,200\")"},
        {"60:270", "\"60:270\" is not FRAME:X,Y"},
        {"60:-4,880", "\"60:-4,880\": the x is not a whole number"},
        {"60:270,y", "\"60:270,y\": the y is not a whole number"},
        {"60:1,1 61:2,2",
         "\"61:2,2\" is 1 frame after the press before it; a press takes 2 frames (press, "
         "release)"},
    };
    ExpectPressListsRefused(bad);
}

TEST(PressList, WritesListsBackAsTheyAreRead) {
    for (const char* text : {"60:270,880", "60:270,700>270,300 72:10,20"}) {
        SCOPED_TRACE(text);
        const PressListParse parsed = ParsePressList(text);
        ASSERT_FALSE(parsed.error) << *parsed.error;
        // Here the text itself can be compared, because these lists are already spaced the way
        // they are written out.
        EXPECT_EQ(FormatPressList(parsed.presses), text);
    }
}

TEST(PressList, ReadsDragsThatHoldTheirFramesUntilTheyLift) {
    const PressListParse good = ParsePressList("60:270,700>270,300 72:10,20");
    ASSERT_FALSE(good.error) << *good.error;
    ASSERT_EQ(good.presses.size(), 2u);
    EXPECT_EQ(good.presses[0].to, (WindowPoint{270, 300}));
    // The moves plus one frame each for press and release. The message below gives 12 for a drag,
    // so the moves take 10; after a drag at 60 the next press may come at 72, as in this list, but
    // not at 70.
    EXPECT_EQ(good.presses[0].Frames(), kDragMoveFrames + 2);
    // A plain press has no end point, which is what tells it from a drag.
    EXPECT_FALSE(good.presses[1].to);

    const BadList bad[] = {
        {"60:1,1>2", "\"60:1,1>2\": a drag ends at X,Y after '>'"},
        {"60:1,1>2,2 70:0,0",
         "\"70:0,0\" is 10 frame after the press before it; a drag takes 12 frames (press, "
         "release)"},
    };
    ExpectPressListsRefused(bad);
}

}  // namespace
}  // namespace app
