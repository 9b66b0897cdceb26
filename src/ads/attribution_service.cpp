/*
 * Records attribution calls as lines of text instead of sending them. Connect and SendEvent each
 * build one line and hand it to Append, which alone decides whether it may be written; ReadLines
 * gives the lines back.
 */
#include "ads/attribution_service.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <fstream>
#include <system_error>

namespace ads {

void FileAttributionService::Connect(std::string_view apiKey,
                                     std::span<const std::string_view> optIn) {
    // Only whether a key was given is recorded. Two parameters `a` and `b` with a key give
    // "connect opt-in: a b".
    std::string line = apiKey.empty() ? "connect (no key) opt-in:" : "connect opt-in:";
    for (const std::string_view parameter : optIn) {
        line += ' ';
        line += parameter;
    }
    Append(line);
}

void FileAttributionService::SendEvent(std::string_view name) {
    Append(std::string("event ") + std::string(name));
}

std::unique_ptr<FileAttributionService> FileAttributionService::InDataFolder() {
    return std::make_unique<FileAttributionService>(engine::Paths::DataDir() / kFileName,
                                                    /*guardedByDataFolder=*/true);
}

void FileAttributionService::Append(std::string_view line) const {
    // The data folder has said once why nothing is stored this run.
    if (_guarded && !engine::DataFolder::Instance().MayWrite()) return;
    std::error_code error;
    // The error is not looked at: without the folder the open below fails, and the stream check
    // logs it.
    std::filesystem::create_directories(_file.parent_path(), error);
    std::ofstream out(_file, std::ios::app);
    out << line << '\n';
    if (!out) engine::LogWarning("attribution: cannot write ", _file.string());
}

std::vector<std::string> FileAttributionService::ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    // A file that cannot be opened fails the first getline, hence the empty list.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace ads
