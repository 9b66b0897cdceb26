// libFuzzer target for the level-file reader: whatever the bytes, the game's load path, levelc's
// authoring checks and --dump return without a crash, and a level that parses writes out and
// reads back as itself.
#include "board/levelfile/condition_text.h"
#include "board/levelfile/level_checks.h"
#include "board/levelfile/level_file_reader.h"
#include "board/levelfile/level_file_writer.h"
#include "board/levelfile/level_json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)board::ReadLevelBytes(bytes, 1);
    (void)board::ParseConditionText(bytes);

    const board::LevelReadResult parsed = board::ParseLevelBytes(bytes);
    if (!parsed.IsOk()) return 0;
    (void)board::CheckLevel(*parsed.level, 1, board::CheckScope::Authoring);
    (void)board::LevelToJson(*parsed.level);
    // The writer spells out defaults the input may have left out, so its file can pass the cap.
    const std::string written = board::WriteLevelBytes(*parsed.level);
    if (written.size() > board::kMaxLevelFileBytes) return 0;
    const board::LevelReadResult again = board::ParseLevelBytes(written);
    if (!again.IsOk() || *again.level != *parsed.level) std::abort();
    return 0;
}
