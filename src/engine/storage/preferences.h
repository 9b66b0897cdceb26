#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Key/value store for ints, floats and strings, kept as one JSON object in the data folder
// ("preferences.json"). Reads are from memory; Save writes the file atomically. The engine saves
// on pause and quit; callers that must not lose a value save at once, and a save that failed is
// tried again by the next. Only top-level scalars of the file are read; anything nested is
// dropped.
class Preferences final {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // The store of the current data folder, loaded on first use.
    static Preferences& Instance();
    // Drops the loaded store; the next Instance() reads the (possibly new) data folder again.
    static void Reset();

    // Reads at most 1 MiB, from a regular file only; a key whose value cannot be read is dropped
    // alone, and a file that is not one JSON object is moved aside (".corrupt-<time>"). A store
    // `guardedByDataFolder` (the run's own) writes only when this run holds the data folder.
    explicit Preferences(std::filesystem::path file, bool guardedByDataFolder = false);

    // A stored number beyond int reads as the nearest int; a fraction is cut toward zero.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file when something changed since the last save; false when the write failed.
    bool Save();

private:
    void SetAside(std::string_view reason);

    std::filesystem::path _file;
    bool _guarded = false;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
};

}  // namespace engine
