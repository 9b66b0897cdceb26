#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

// The install-attribution service's own calls: an instance for the game's key, the parameters
// it may collect, connect, and events by name.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Connect(std::string_view apiKey, std::span<const std::string_view> optIn) = 0;
    virtual void SendEvent(std::string_view name) = 0;
};

// Sends nothing: appends what would have gone to a file, one line per call. The key never
// reaches the file. Guarded by the data folder, it writes only while this run may write the
// player's folder (not beside another game process, not on a read-only folder).
class FileAttributionService final : public AttributionService {
public:
    static constexpr std::string_view kFileName = "attribution_events.txt";

    explicit FileAttributionService(std::filesystem::path file, bool guardedByDataFolder = false)
        : _file(std::move(file)), _guarded(guardedByDataFolder) {}
    // The file of the player's data folder, guarded by it.
    [[nodiscard]] static std::unique_ptr<FileAttributionService> InDataFolder();

    void Connect(std::string_view apiKey, std::span<const std::string_view> optIn) override;
    void SendEvent(std::string_view name) override;

    // The lines written so far, oldest first; empty when the file cannot be read.
    [[nodiscard]] static std::vector<std::string> ReadLines(const std::filesystem::path& file);

private:
    void Append(std::string_view line) const;

    std::filesystem::path _file;
    bool _guarded = false;
};

}  // namespace ads
