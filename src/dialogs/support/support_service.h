#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dialogs {

// What the support form sends: the player's address and message, and the compressed log of the
// run when there is one.
struct SupportTicket {
    std::string email;
    std::string message;
    std::optional<std::filesystem::path> logs;
};

// The two outside steps of the support form: compressing the game's log and handing a ticket
// over. Each answers once, now or later; the form gives up on an answer that does not come.
class SupportService {
public:
    virtual ~SupportService() = default;

    // `done` hears the compressed file, or none when the compression failed.
    virtual void CompressLogs(std::function<void(std::optional<std::filesystem::path>)> done) = 0;
    // `done` hears whether the ticket went.
    virtual void UploadTicket(const SupportTicket& ticket, std::function<void(bool sent)> done) = 0;

    // The service in use: unless one was set, the outbox stand-in of the current data folder.
    [[nodiscard]] static SupportService& Instance();
    // None puts the stand-in back (tests).
    static void Set(std::unique_ptr<SupportService> service);
};

// What the outbox stand-in is told to do (assets/support/support_settings.json, "standIn").
struct OutboxSupportSettings {
    bool failCompression = false;
    bool failUpload = false;

    static constexpr std::string_view kFile = "support/support_settings.json";
    // Defaults for a missing or unreadable file, with a warning.
    [[nodiscard]] static OutboxSupportSettings Read(const std::filesystem::path& file);
};

// Sends nothing: compresses the recent lines of the game's log into the data folder and writes
// each ticket as a file into its outbox folder; answers at once. Writes only while this run may
// write the data folder. The ticket's contents go to the outbox file and never to the log.
class OutboxSupportService final : public SupportService {
public:
    static constexpr std::string_view kLogsFolder = "support_logs";
    static constexpr std::string_view kOutboxFolder = "support_outbox";

    OutboxSupportService(std::filesystem::path dataDir, OutboxSupportSettings settings);

    void CompressLogs(std::function<void(std::optional<std::filesystem::path>)> done) override;
    void UploadTicket(const SupportTicket& ticket, std::function<void(bool sent)> done) override;

private:
    // A name no earlier file of `folder` has: `stem`-<n>`extension`.
    [[nodiscard]] std::filesystem::path FreshFile(std::string_view folder, std::string_view stem,
                                                  std::string_view extension);

    std::filesystem::path _dataDir;
    OutboxSupportSettings _settings;
};

}  // namespace dialogs
