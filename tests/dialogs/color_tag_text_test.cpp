/*
 * Checks that markup is split into runs of text with a colour each, and that broken tags are kept
 * as plain text.
 */
#include "dialogs/color_tag_text.h"

#include <gtest/gtest.h>

namespace {

using dialogs::ParseColorTags;
using dialogs::TextRun;

TEST(ColorTagText, SplitsTaggedRuns) {
    const engine::Color red = engine::Color::FromHex(0xCA2A39);
    struct Case {
        const char* markup;
        // Text outside a tag is a run with a default, empty colour. Empty markup gives no run at
        // all, rather than one empty run.
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"Score: <color=#CA2A39>350</color>", {{"Score: ", {}}, {"350", red}}},
        {"plain", {{"plain", {}}}},
        {"<color=#CA2A39>a</color> b", {{"a", red}, {" b", {}}}},
        // Tags that are not whole stay as written.
        {"x <color=#CA2A39>open", {{"x <color=#CA2A39>open", {}}}},
        {"<color=#zz0000>y</color>", {{"<color=#zz0000>y</color>", {}}}},
        {"<color=#CA2A", {{"<color=#CA2A", {}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(ParseColorTags(c.markup), c.runs);
    }
}

}  // namespace
