/*
 * Pins down the order in which draw commands are drawn: render queue first, then layer, then
 * sorting order, then sequence. A layer has an id, which stays fixed and is what commands carry,
 * and a draw index, which shifts as layers are registered. Sorting therefore needs the layer table
 * as well as the commands. The tests fill in little more than these keys, sort, and read the
 * sequence or a marker back.
 */
#include "engine/render/sorting_layers.h"

#include "engine/render/draw_command.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(SortingLayers, BuiltInLayersDrawDefaultThenMechanicsThenUi) {
    const SortingLayers layers;
    const int defaultId = layers.NameToId("Default");
    const int mechanics = layers.NameToId("Mechanics");
    const int ui = layers.NameToId("UI");
    EXPECT_EQ(defaultId, SortingLayers::kDefaultLayerId);
    EXPECT_LT(layers.DrawIndex(defaultId), layers.DrawIndex(mechanics));
    EXPECT_LT(layers.DrawIndex(mechanics), layers.DrawIndex(ui));
    EXPECT_EQ(layers.NameOf(ui), "UI");
}

TEST(SortingLayers, RegisteredLayersKeepTheirIdsAndTakeTheirPlace) {
    SortingLayers layers;
    const int ui = layers.NameToId("UI");
    // Without a second name the layer goes on top; with one it goes below the layer named. Default
    // starts at the bottom, so Background takes index 0 and pushes the others up.
    const int top = layers.Register("Overlay");
    const int background = layers.Register("Background", "Default");
    EXPECT_EQ(layers.Register("Overlay"), top);  // known name: same id, same place
    EXPECT_EQ(layers.NameToId("UI"), ui);        // ids never move
    EXPECT_EQ(layers.DrawIndex(background), 0);
    EXPECT_LT(layers.DrawIndex(background), layers.DrawIndex(layers.NameToId("Default")));
    EXPECT_LT(layers.DrawIndex(ui), layers.DrawIndex(top));
    EXPECT_EQ(layers.DrawIndex(top), layers.Count() - 1);
}

TEST(SortingLayers, UnknownNameLogsOnceAndDrawsOnDefault) {
    // Opened before the lookups so that it sees the first one's warning. The second lookup of the
    // same name adds none, and IdOf reports an unknown name by its empty result alone.
    LogCapture capture;
    const SortingLayers layers;
    EXPECT_EQ(layers.NameToId("Nope"), SortingLayers::kDefaultLayerId);
    EXPECT_EQ(layers.NameToId("Nope"), SortingLayers::kDefaultLayerId);
    EXPECT_FALSE(layers.IdOf("Nope").has_value());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("\"Nope\""));
}

struct OrderCase {
    const char* name;
    DrawCommand first;  // expected to draw first
    DrawCommand second;
};

// The layer name is looked up in a new table, so only built-in names work here; others would fall
// back to Default. The ids also fit tables with added layers, since registering does not move
// them.
DrawCommand Command(const char* layer, int order, std::uint64_t sequence,
                    int renderQueue = kDefaultRenderQueue) {
    DrawCommand command;
    command.sortingLayer = SortingLayers().NameToId(layer);
    command.sortingOrder = order;
    command.sequence = sequence;
    command.renderQueue = renderQueue;
    return command;
}

TEST(SortForDrawing, QueueThenLayerThenOrderThenCreation) {
    // Except in the last case, the command expected first has the higher sequence, so creation
    // order alone would give the wrong answer. The sequences in a pair differ, which lets them
    // identify the commands afterwards.
    const OrderCase cases[] = {
        {"a lower render queue wins over a lower layer", Command("UI", 50, 9),
         Command("Default", 0, 1, kDefaultRenderQueue + 100)},
        {"a lower layer wins over a higher order", Command("Mechanics", 5000, 9),
         Command("UI", -10, 1)},
        {"inside a layer the lower order first", Command("Mechanics", 300, 9),
         Command("Mechanics", 400, 1)},
        {"negative orders come before zero", Command("Default", -1, 5), Command("Default", 0, 2)},
        {"equal layer and order: created first draws first", Command("UI", 40, 3),
         Command("UI", 40, 4)},
    };
    const SortingLayers layers;
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Put in the wrong way round, so a sort that did nothing would fail.
        std::vector<DrawCommand> commands{c.second, c.first};
        SortForDrawing(commands, layers);
        EXPECT_EQ(commands[0].sequence, c.first.sequence);
        EXPECT_EQ(commands[1].sequence, c.second.sequence);
    }
}

TEST(SortForDrawing, FollowsARegisteredLayerPlacedBelow) {
    SortingLayers layers;
    const int background = layers.Register("Background", "Default");
    DrawCommand low = Command("Default", -100, 1);
    // Filled in by hand because Command() does not know the registered layer. Its order of 100
    // against -100 and its later sequence both speak for drawing it second, so only the layer's
    // place can put it first.
    DrawCommand back;
    back.sortingLayer = background;
    back.sortingOrder = 100;
    back.sequence = 2;
    std::vector<DrawCommand> commands{low, back};
    SortForDrawing(commands, layers);
    EXPECT_EQ(commands[0].sequence, 2u);
}

TEST(SortForDrawing, EqualKeysKeepTheOrderTheyWereEmittedIn) {
    // The glyphs of one label share layer, order and sequence; they must not trade places.
    // Enough of them, in a few interleaved key groups, that an unstable sort would shuffle them.
    const SortingLayers layers;
    std::vector<DrawCommand> commands;
    for (int i = 0; i < 200; ++i) {
        // The remainders by 3 and 2 give four groups, UI or Default with order 0 or 10, which
        // alternate in the input. The sequence is 7 throughout, so it cannot break a tie.
        DrawCommand command = Command(i % 3 == 0 ? "UI" : "Default", 10 * (i % 2), 7);
        command.uv.x = static_cast<float>(i);  // the emission index, to read back
        commands.push_back(command);
    }
    SortForDrawing(commands, layers);
    for (std::size_t i = 1; i < commands.size(); ++i) {
        const DrawCommand& a = commands[i - 1];
        const DrawCommand& b = commands[i];
        // Sorting brings each group together, so comparing neighbours is enough: the index must
        // rise inside a group, and pairs across a border are skipped.
        if (a.sortingLayer == b.sortingLayer && a.sortingOrder == b.sortingOrder) {
            EXPECT_LT(a.uv.x, b.uv.x) << "at " << i;
        }
    }
}

}  // namespace
}  // namespace engine
