/*
 * Keeps key-value settings in one JSON object in memory, read from disk once when the instance is
 * built. Setters and deletions change only that object and mark it dirty; nothing reaches the disk
 * until Save runs. Getters fall back to the caller's default when a key is missing or holds
 * another type.
 */
#include "engine/preferences.h"

#include <memory>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {
// Hands out the owning pointer itself, so Instance can fill it and Reset can empty it.
std::unique_ptr<Preferences>& Current() {
    static std::unique_ptr<Preferences> instance;
    return instance;
}
}  // namespace

Preferences& Preferences::Instance() {
    auto& instance = Current();
    if (!instance) instance = std::make_unique<Preferences>(Paths::DataDir() / kFileName);
    return *instance;
}

// References taken from Instance dangle after this; the next Instance call reads the file again.
void Preferences::Reset() {
    Current().reset();
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    const auto text = ReadFile(_file);
    if (!text) return;  // first run
    auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error gives a discarded value instead of throwing. The bad
    // file stays on disk until a Save with changes replaces it.
    if (json.is_discarded() || !json.is_object()) {
        LogWarning("preferences: ", _file.string(), " is not a JSON object; starting empty");
        return;
    }
    _values = std::move(json);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_number()) return defaultValue;
    // A stored fraction is cut toward zero: 2.7 reads as 2.
    return it->is_number_integer() ? it->get<int>() : static_cast<int>(it->get<double>());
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
    // The erase stands first so that `||` cannot skip it; a missing key leaves the flag as it was.
    _dirty = _values.erase(std::string(key)) > 0 || _dirty;
}

void Preferences::DeleteAll() {
    _values = nlohmann::json::object();
    _dirty = true;
}

bool Preferences::Save() {
    if (!_dirty) return true;
    // A failed write keeps the dirty flag, so a later Save tries again.
    if (!WriteFileAtomically(_file, _values.dump(2))) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
