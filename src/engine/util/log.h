#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Writes one line to the active sink (stderr unless a LogCapture is alive).
void Log(LogLevel level, std::string_view text);

inline constexpr std::size_t kRecentLogLines = 500;
// The run's last kRecentLogLines lines, oldest first, as stderr shows them ("[level] text"),
// whichever sink took them (what a support ticket carries).
[[nodiscard]] std::vector<std::string> RecentLogLines();

namespace detail {
template <class... Args>
std::string Concat(const Args&... args) {
    std::string text;
    (fmt::format_to(std::back_inserter(text), "{}", args), ...);
    return text;
}
}  // namespace detail

// The pieces are joined without separators: LogWarning("level ", n, " has no goal").
template <class... Args>
void LogInfo(const Args&... args) {
    Log(LogLevel::Info, detail::Concat(args...));
}
template <class... Args>
void LogWarning(const Args&... args) {
    Log(LogLevel::Warning, detail::Concat(args...));
}
template <class... Args>
void LogError(const Args&... args) {
    Log(LogLevel::Error, detail::Concat(args...));
}

// While alive, every log line is recorded here instead of going to stderr (tests read it).
// Captures nest: the newest one receives the lines.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return _lines; }
    // True when some line contains the fragment (at the given level, if one is given).
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogLine> _lines;
    LogCapture* _previous = nullptr;
};

}  // namespace engine
