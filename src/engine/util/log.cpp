/*
 * Keeps one shared history of log lines and passes each line on to a single sink. Log stores the
 * line in the history first, then gives it to the newest living LogCapture, or prints it to stderr
 * when there is none. Captures form a chain through _previous, so they have to be destroyed in the
 * reverse order of their creation.
 */
#include "engine/util/log.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace engine {
namespace {
LogCapture* gCapture = nullptr;

constexpr std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// A function-local static exists from its first use on, so a line logged while other globals are
// still being set up finds it ready.
std::deque<std::string>& Recent() {
    static std::deque<std::string> lines;
    return lines;
}

void Remember(LogLevel level, std::string_view text) {
    std::deque<std::string>& lines = Recent();
    // Dropping before adding caps the history: with 500 lines kept, the next one pushes out the
    // oldest.
    if (lines.size() == kRecentLogLines) lines.pop_front();
    lines.push_back(fmt::format("[{}] {}", LevelName(level), text));
}
}  // namespace

std::vector<std::string> RecentLogLines() {
    return {Recent().begin(), Recent().end()};
}

void Log(LogLevel level, std::string_view text) {
    Remember(level, text);
    if (gCapture != nullptr) {
        gCapture->_lines.push_back({level, std::string(text)});
        return;
    }
    // A string_view need not end in a null character, so its length goes in as the precision.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()),
                 LevelName(level).data(), static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() : _previous(gCapture) {
    gCapture = this;
}
LogCapture::~LogCapture() {
    gCapture = _previous;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(
        _lines.begin(), _lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
