#include "engine/storage/preferences.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {
namespace {
// At most this much is read: a real file holds a few dozen short keys. A larger one (or an
// endless device behind a link) is not the game's.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
constexpr std::string_view kUnreadableInfix = ".corrupt-";

// The pairs of a top-level JSON object, read one by one: each value is parsed alone, so a bad one
// costs only its key, and a nested one is skipped without being built (a deeply nested file must
// not exhaust the stack when it is built, copied, written or freed).
struct TopLevelPairs {
    nlohmann::json values = nlohmann::json::object();
    std::vector<std::string> badKeys;
    bool droppedNested = false;
    bool isObject = false;  // false: the text is not one JSON object, and nothing of it is kept
};

class PairScanner final {
public:
    explicit PairScanner(std::string_view text) : _text(text) {}

    TopLevelPairs Read() && {
        TopLevelPairs pairs;
        if (!Eat('{')) return pairs;
        if (!Eat('}')) {
            do {
                const std::optional<std::string_view> keyToken = StringToken();
                if (!keyToken || !Eat(':')) return {};
                const auto key = nlohmann::json::parse(*keyToken, nullptr, false);
                const std::optional<std::string_view> value = ValueToken();
                if (key.is_discarded() || !value) return {};
                const std::string name = key.get<std::string>();
                if (value->front() == '{' || value->front() == '[') {
                    pairs.droppedNested = true;
                    continue;
                }
                auto parsed = nlohmann::json::parse(*value, nullptr, false);
                if (parsed.is_discarded()) {
                    pairs.badKeys.push_back(name);
                    pairs.values.erase(name);
                } else {
                    pairs.values[name] = std::move(parsed);
                }
            } while (Eat(','));
            if (!Eat('}')) return {};
        }
        SkipSpace();
        if (_at != _text.size()) return {};  // something after the object
        pairs.isObject = true;
        return pairs;
    }

private:
    void SkipSpace() {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t' ||
                                      _text[_at] == '\n' || _text[_at] == '\r')) {
            ++_at;
        }
    }
    bool Eat(char c) {
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != c) return false;
        ++_at;
        return true;
    }
    // A string with its quotes, its escapes skipped over (not checked: the parse does that).
    std::optional<std::string_view> StringToken() {
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != '"') return std::nullopt;
        const std::size_t start = _at++;
        while (_at < _text.size() && _text[_at] != '"')
            _at += _text[_at] == '\\' ? 2 : 1;
        if (_at >= _text.size()) return std::nullopt;
        ++_at;
        return _text.substr(start, _at - start);
    }
    // One value: a string, a bracketed value (nested brackets and strings skipped over) or a
    // bare word up to the next separator.
    std::optional<std::string_view> ValueToken() {
        SkipSpace();
        if (_at >= _text.size()) return std::nullopt;
        if (_text[_at] == '"') return StringToken();
        const std::size_t start = _at;
        if (_text[_at] == '{' || _text[_at] == '[') {
            std::size_t depth = 0;
            while (_at < _text.size()) {
                const char c = _text[_at];
                if (c == '"') {
                    if (!StringToken()) return std::nullopt;
                    continue;
                }
                ++_at;
                if (c == '{' || c == '[') ++depth;
                if ((c == '}' || c == ']') && --depth == 0) return _text.substr(start, _at - start);
            }
            return std::nullopt;
        }
        while (_at < _text.size() && _text[_at] != ',' && _text[_at] != '}' && _text[_at] != ' ' &&
               _text[_at] != '\t' && _text[_at] != '\n' && _text[_at] != '\r') {
            ++_at;
        }
        if (_at == start) return std::nullopt;
        return _text.substr(start, _at - start);
    }

    std::string_view _text;
    std::size_t _at = 0;
};

int ClampedInt(const nlohmann::json& value, int defaultValue) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), kMin, kMax));
    }
    const double number = value.get<double>();
    if (std::isnan(number)) return defaultValue;
    // Cut toward zero, as for any fractional number.
    return static_cast<int>(
        std::clamp(number, static_cast<double>(kMin), static_cast<double>(kMax)));
}
}  // namespace

Preferences& Preferences::Instance() {
    return LazyInstance<Preferences>::Get([] {
        return std::make_unique<Preferences>(Paths::DataDir() / kFileName,
                                             /*guardedByDataFolder=*/true);
    });
}

void Preferences::Reset() {
    LazyInstance<Preferences>::Reset();
}

Preferences::Preferences(std::filesystem::path file, bool guardedByDataFolder)
    : _file(std::move(file)), _guarded(guardedByDataFolder) {
    const BoundedRead read = ReadRegularFile(_file, kMaxFileBytes);
    if (read.status == BoundedRead::Status::Missing) return;  // first run
    if (read.status != BoundedRead::Status::Ok) {
        SetAside(read.reason);
        return;
    }
    TopLevelPairs pairs = PairScanner(read.bytes).Read();
    if (!pairs.isObject) {
        SetAside("is not a JSON object");
        return;
    }
    if (pairs.droppedNested) {
        LogWarning("preferences: ", _file.string(),
                   " holds nested values, which no key can read; dropping them");
    }
    if (!pairs.badKeys.empty()) {
        LogWarning("preferences: ", _file.string(), " holds values that cannot be read under ",
                   fmt::format("\"{}\"", fmt::join(pairs.badKeys, "\", \"")),
                   "; dropping those keys, keeping the others");
    }
    _values = std::move(pairs.values);
}

void Preferences::SetAside(std::string_view reason) {
    // Moved out of the way like a damaged database, so the next save writes a sound file and the
    // player's old one stays for a look.
    if (_guarded && !DataFolder::Instance().MayWrite()) {
        LogWarning("preferences: ", _file.string(), " ", reason, "; starting empty");
        return;
    }
    std::error_code error;
    if (const auto aside = MoveAside(_file, kUnreadableInfix, error)) {
        LogWarning("preferences: ", _file.string(), " ", reason, "; moved it to ", aside->string(),
                   " and starting empty");
    } else {
        LogWarning("preferences: ", _file.string(), " ", reason, " and cannot be moved aside (",
                   error.message(), "); starting empty");
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_number()) return defaultValue;
    return ClampedInt(*it, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
    _dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = static_cast<double>(value);
    _dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
    _dirty = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    _dirty = _values.erase(std::string(key)) > 0 || _dirty;
}

void Preferences::DeleteAll() {
    _values = nlohmann::json::object();
    _dirty = true;
}

bool Preferences::Save() {
    if (!_dirty) return true;
    if (_guarded) {
        // Another game process, or a read-only folder: this run writes nothing there.
        DataFolder& folder = DataFolder::Instance();
        if (!folder.MayWrite()) return false;
        if (!WriteFileAtomically(_file, _values.dump(2))) {
            folder.ReportWriteFailure(kFileName);
            return false;  // still dirty: the next save tries again
        }
    } else if (!WriteFileAtomically(_file, _values.dump(2))) {
        return false;
    }
    _dirty = false;
    return true;
}

}  // namespace engine
