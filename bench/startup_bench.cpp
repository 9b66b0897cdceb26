#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// What one start of the game reported: from its exec to its first frame that takes input.
struct Start {
    double readyMs = 0;
    double cpuMs = 0;
    bool ok = false;
};

// Runs the built game as a player starts it, in an offscreen window (no display needed), with
// `dataDir` as its data folder and the cache folder inside it, until its first frame that takes
// input.
Start RunGame(const std::filesystem::path& dataDir) {
    std::filesystem::path output = dataDir / "start.txt";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CACHE_HOME='" +
                                (dataDir / "cache").string() + "' " + VELMORA_GAME_BINARY +
                                " --quit-when-ready --assets-dir '" VELMORA_BUILD_ASSETS_DIR
                                "' --data-dir '" +
                                dataDir.string() + "' > '" + output.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    Start start;
    FILE* file = std::fopen(output.c_str(), "r");
    if (file == nullptr) return {};
    start.ok = std::fscanf(file, "ready for input %lf ms after the start, %lf ms of CPU",
                           &start.readyMs, &start.cpuMs) == 2;
    std::fclose(file);
    return start;
}

std::filesystem::path FreshDataDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-start-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("startup_bench: no temporary data folder");
        std::abort();
    }
    return pattern;
}

// Times repeated starts; `returning` keeps the data folder (and the raster cache) between them.
void TimeStarts(benchmark::State& state, bool returning) {
    const std::filesystem::path kept = FreshDataDir();
    double ready = 0;
    double cpu = 0;
    for (auto _ : state) {
        const std::filesystem::path dir = returning ? kept : FreshDataDir();
        const Start start = RunGame(dir);
        if (!returning) std::filesystem::remove_all(dir);
        if (!start.ok) {
            state.SkipWithError("the game did not report its first frame that takes input");
            break;
        }
        state.SetIterationTime(start.readyMs / 1e3);
        ready += start.readyMs;
        cpu += start.cpuMs;
    }
    std::filesystem::remove_all(kept);
    const auto runs = static_cast<double>(state.iterations());
    if (runs > 0) {
        state.counters["exec_to_input_ms"] = ready / runs;
        state.counters["cpu_until_then_ms"] = cpu / runs;
    }
}

// A first start: nothing cached, a new player's database.
void BM_ExecToFirstInputFrameFirstRun(benchmark::State& state) {
    TimeStarts(state, false);
}
BENCHMARK(BM_ExecToFirstInputFrameFirstRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The same player starting again.
void BM_ExecToFirstInputFrameAgain(benchmark::State& state) {
    TimeStarts(state, true);
}
BENCHMARK(BM_ExecToFirstInputFrameAgain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
