#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

// Collects the scalars of a top-level JSON object and skips whatever is nested, without building
// it: the store only holds scalars, and a deeply nested file must not exhaust the stack when it
// is built, copied, written or freed.
class TopLevelScalars final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Keep(nullptr); }
    bool boolean(bool value) override { return Keep(value); }
    bool number_integer(number_integer_t value) override { return Keep(value); }
    bool number_unsigned(number_unsigned_t value) override { return Keep(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Keep(value);
    }
    bool string(string_t& value) override { return Keep(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return Keep(nullptr); }
    bool start_object(std::size_t /*elements*/) override { return Open(); }
    bool key(string_t& key) override {
        if (_depth == 1) _key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override {
        if (_depth == 0) return Fail();  // the top level must be an object
        return Open();
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return Fail();
    }

    // None when the text is not one JSON object.
    [[nodiscard]] std::optional<nlohmann::json> Result() && {
        if (_failed || !_sawObject) return std::nullopt;
        return std::move(_values);
    }
    [[nodiscard]] bool DroppedNested() const { return _droppedNested; }

private:
    template <class Value>
    bool Keep(Value&& value) {
        if (_depth == 0) return Fail();
        if (_depth == 1) _values[_key] = std::forward<Value>(value);
        return true;
    }
    bool Open() {
        if (_depth == 0) _sawObject = true;
        if (_depth == 1) _droppedNested = true;
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }
    bool Fail() {
        _failed = true;
        return false;
    }

    nlohmann::json _values = nlohmann::json::object();
    std::string _key;
    std::size_t _depth = 0;
    bool _sawObject = false;
    bool _failed = false;
    bool _droppedNested = false;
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
    return LazyInstance<Preferences>::Get(
        [] { return std::make_unique<Preferences>(Paths::DataDir() / kFileName); });
}

void Preferences::Reset() {
    LazyInstance<Preferences>::Reset();
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    const auto text = ReadFile(_file);
    if (!text) return;  // first run
    TopLevelScalars reader;
    (void)nlohmann::json::sax_parse(*text, &reader);
    const bool droppedNested = reader.DroppedNested();
    auto values = std::move(reader).Result();
    if (!values) {
        LogWarning("preferences: ", _file.string(), " is not a JSON object; starting empty");
        return;
    }
    if (droppedNested) {
        LogWarning("preferences: ", _file.string(),
                   " holds nested values, which no key can read; dropping them");
    }
    _values = std::move(*values);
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
    if (!WriteFileAtomically(_file, _values.dump(2))) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
