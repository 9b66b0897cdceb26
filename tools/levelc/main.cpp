// levelc: checks level sources (levels/NNNN.json), compiles them into the game's level files and
// shows a compiled level as JSON again.
#include "board/levelfile/introductions.h"
#include "board/levelfile/level_checks.h"
#include "board/levelfile/level_file_reader.h"
#include "board/levelfile/level_file_writer.h"
#include "board/levelfile/level_json.h"
#include "engine/storage/files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Scripts can tell the outcomes apart: 1 means a level was refused or a file could not be read or
// written, 2 means the command line itself was unusable.
constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

// Problems and notes go to stderr, which leaves stdout to the JSON of --dump and --introductions.
void Report(const std::string& file, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), what.c_str());
}

// A source is named after its level: levels/0007.json is level 7.
std::optional<int> LevelNumberOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    int number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // The whole stem must be digits that give at least 1. "0007" gives 7, "7a" is refused because
    // parsing stops before the end, "0000" because it is below 1, and a number too large for int
    // because from_chars reports an error.
    if (stem.empty() || error != std::errc{} || end != stem.data() + stem.size() || number < 1) {
        return std::nullopt;
    }
    return number;
}

// The level of a source file, or none after reporting every problem.
std::optional<board::LevelMetaData> LoadSource(const std::string& file, board::CheckScope scope) {
    const std::optional<int> levelNo = LevelNumberOf(file);
    if (!levelNo) {
        Report(file, "the file name must be the level number, like 0007.json");
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        Report(file, "cannot be read");
        return std::nullopt;
    }
    board::LevelJsonResult parsed = board::LevelFromJson(*text);
    if (!parsed.level) {
        Report(file, parsed.error);
        return std::nullopt;
    }
    const std::vector<board::LevelProblem> problems =
        board::CheckLevel(*parsed.level, *levelNo, scope);
    // All problems are listed before the source is refused, so an author can mend them in one go.
    for (const board::LevelProblem& problem : problems)
        Report(file, problem.Text());
    if (!problems.empty()) return std::nullopt;
    // The level is a member of a local, which a plain return would copy, so the move is spelled
    // out.
    return std::move(parsed.level);
}

// Goes on after a refused file, so one run reports on every source. A single refusal is enough for
// the failing exit code.
int Check(const std::vector<std::string>& files, board::CheckScope scope) {
    int refused = 0;
    for (const std::string& file : files) {
        if (!LoadSource(file, scope)) ++refused;
    }
    if (refused > 0) {
        std::fprintf(stderr, "%d of %zu level sources refused\n", refused, files.size());
        return kExitRefused;
    }
    return kExitOk;
}

// Writes nothing until the source has passed its checks and the bytes have been read back in
// memory, so a refused level leaves an existing output file as it was.
int Compile(const std::string& source, const std::string& out, board::CheckScope scope) {
    const std::optional<board::LevelMetaData> level = LoadSource(source, scope);
    if (!level) return kExitRefused;
    const std::string bytes = board::WriteLevelBytes(*level);
    // The file must read back as the game reads it before it ships.
    const board::LevelReadResult back = board::ReadLevelBytes(bytes, *LevelNumberOf(source));
    // Comparing the whole level also catches bytes that parse well but have lost or changed a
    // value. IsOk comes first because the level is dereferenced only after a successful read.
    if (!back.IsOk() || *back.level != *level) {
        Report(source, "the compiled file does not read back: " + back.message);
        return kExitRefused;
    }
    std::error_code error;
    // The error is not looked at: a bare file name has no parent folder to create, and a folder
    // that is really missing makes the write below fail, which is reported.
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), error);
    if (!engine::WriteFileAtomically(out, bytes)) {
        Report(out, "cannot be written");
        return kExitRefused;
    }
    return kExitOk;
}

int Dump(const std::string& file) {
    const board::LevelReadResult result = board::ParseLevelFile(file);
    if (!result.IsOk()) {
        Report(file, fmt::format("{}: {}", board::ToString(result.status), result.message));
        return kExitRefused;
    }
    const board::LevelJsonDump dump = board::LevelToJson(*result.level);
    std::fputs(dump.text.c_str(), stdout);
    // Notes accompany a successful dump and do not change the exit code.
    for (const std::string& note : dump.notes)
        Report(file, "note: " + note);
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks level sources, compiles them into level files, shows level files."};
    std::vector<std::string> checkFiles;
    std::string compileFile;
    std::string outFile;
    std::string dumpFile;
    auto* check = app.add_option("--check", checkFiles, "level sources (JSON) to validate")
                      ->check(CLI::ExistingFile);
    auto* compile = app.add_option("--compile", compileFile, "level source (JSON) to compile")
                        ->check(CLI::ExistingFile);
    auto* out = app.add_option("--out,-o", outFile, "level file to write (with --compile)");
    auto* dump =
        app.add_option("--dump", dumpFile, "level file to print as JSON")->check(CLI::ExistingFile);
    bool testBoard = false;
    app.add_flag("--test-board", testBoard,
                 "a board kept for tests: any kind may stand on it, whatever its level");
    bool introductions = false;
    app.add_flag("--introductions", introductions,
                 "print the level where each kind first appears and its tutorial's cells (JSON)");
    // Needed in both directions: --compile without --out has nowhere to write, and --out without
    // --compile has nothing to write.
    compile->needs(out);
    out->needs(compile);
    // Together with the next line this makes --check, --compile and --dump exclude one another in
    // pairs. --introductions is not part of this and is answered before them.
    check->excludes(compile)->excludes(dump);
    compile->excludes(dump);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, where exit prints the text and returns 0. Its other codes
        // are folded into kExitUsage, so they cannot be taken for kExitRefused.
        const int code = app.exit(error);
        return code == 0 ? kExitOk : kExitUsage;
    }
    if (introductions) {
        std::fputs(board::IntroductionsJson().c_str(), stdout);
        return kExitOk;
    }
    // The scope matters to --check and --compile only; Dump takes no scope.
    const board::CheckScope scope =
        testBoard ? board::CheckScope::TestBoard : board::CheckScope::Authoring;
    if (!checkFiles.empty()) return Check(checkFiles, scope);
    if (!compileFile.empty()) return Compile(compileFile, outFile, scope);
    if (!dumpFile.empty()) return Dump(dumpFile);
    // Reached when no action was asked for, for example with --test-board alone. The help goes to
    // stderr and the run counts as a usage error.
    std::fputs(app.help().c_str(), stderr);
    return kExitUsage;
}
