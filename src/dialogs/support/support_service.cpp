/*
 * Answers support requests with files on the local disk instead of a network call. Instance hands
 * out one shared service, built on first use for the current data folder, with failure flags read
 * from a JSON asset. That service gzips the recent log lines or writes a ticket as JSON, each
 * under a numbered name that was free. Both requests call their callback before they return, on
 * success and on failure alike, so a caller must have its own state ready before it asks.
 */
#include "dialogs/support/support_service.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/gzip_file.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <system_error>
#include <utility>

namespace dialogs {
namespace {

// The service set by Set, or else the stand-in of the data folder it was made for.
struct Slot {
    std::unique_ptr<SupportService> service;
    // Empty while the service came from Set, so a change of data folder never replaces that one.
    std::optional<std::filesystem::path> standInFolder;
};

Slot& Installed() {
    static Slot slot;
    return slot;
}

// The data folder is this run's to write (not another game process's, not read-only).
[[nodiscard]] bool MayWrite() {
    return engine::DataFolder::Instance().MayWrite();
}

}  // namespace

SupportService& SupportService::Instance() {
    Slot& slot = Installed();
    const std::filesystem::path folder = engine::Paths::DataDir();
    if (!slot.service || (slot.standInFolder && *slot.standInFolder != folder)) {
        slot.service = std::make_unique<OutboxSupportService>(
            folder,
            OutboxSupportSettings::Read(engine::Paths::Asset(OutboxSupportSettings::kFile)));
        slot.standInFolder = folder;
    }
    return *slot.service;
}

void SupportService::Set(std::unique_ptr<SupportService> service) {
    // Replaces both fields at once and destroys the previous service, so callers should ask
    // Instance again rather than keep its reference.
    Installed() = {.service = std::move(service), .standInFolder = std::nullopt};
}

OutboxSupportSettings OutboxSupportSettings::Read(const std::filesystem::path& file) {
    OutboxSupportSettings settings;
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::LogWarning("support: no settings at ", file.string(), "; the stand-in sends");
        return settings;
    }
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // A flag counts only as a real JSON boolean inside the "standIn" object; "failUpload": 1 or
    // "true" in quotes gives the fallback.
    const auto flag = [&json](std::string_view key, bool fallback) {
        const auto standIn = json.find("standIn");
        if (standIn == json.end() || !standIn->is_object()) return fallback;
        const auto value = standIn->find(key);
        return value != standIn->end() && value->is_boolean() ? value->get<bool>() : fallback;
    };
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so broken text and a top-level array both end here with the defaults.
    if (!json.is_object()) {
        engine::LogWarning("support: ", file.string(), " is not a JSON object; the stand-in sends");
        return settings;
    }
    settings.failCompression = flag("failCompression", false);
    settings.failUpload = flag("failUpload", false);
    return settings;
}

OutboxSupportService::OutboxSupportService(std::filesystem::path dataDir,
                                           OutboxSupportSettings settings)
    : _dataDir(std::move(dataDir)), _settings(settings) {}

std::filesystem::path OutboxSupportService::FreshFile(std::string_view folder,
                                                      std::string_view stem,
                                                      std::string_view extension) {
    const std::filesystem::path dir = _dataDir / folder;
    std::error_code error;
    // The error is not checked here: if the folder cannot be made, the caller's write fails and
    // reports it.
    std::filesystem::create_directories(dir, error);
    // Takes the lowest free number: with log-1 and log-3 present the result is log-2. The name is
    // not reserved; the file exists only once the caller has written it.
    for (int n = 1;; ++n) {
        std::filesystem::path file = dir / fmt::format("{}-{}{}", stem, n, extension);
        if (!std::filesystem::exists(file, error)) return file;
    }
}

void OutboxSupportService::CompressLogs(
    std::function<void(std::optional<std::filesystem::path>)> done) {
    if (_settings.failCompression || !MayWrite()) {
        engine::LogWarning("support: the log was not compressed");
        done(std::nullopt);
        return;
    }
    std::string text;
    for (const std::string& line : engine::RecentLogLines()) {
        text += line;
        text += '\n';
    }
    std::filesystem::path file = FreshFile(kLogsFolder, "log", ".txt.gz");
    if (!engine::WriteGzipFile(file, text)) {
        engine::LogWarning("support: cannot write ", file.string());
        done(std::nullopt);
        return;
    }
    done(std::move(file));
}

void OutboxSupportService::UploadTicket(const SupportTicket& ticket,
                                        std::function<void(bool sent)> done) {
    if (_settings.failUpload || !MayWrite()) {
        engine::LogWarning("support: the ticket was not sent");
        done(false);
        return;
    }
    // The ticket holds the path of the compressed log, not its contents, and a JSON null when
    // there is none.
    const nlohmann::json json = {
        {"email", ticket.email},
        {"message", ticket.message},
        {"logs", ticket.logs ? nlohmann::json(ticket.logs->string()) : nlohmann::json()},
    };
    const std::filesystem::path file = FreshFile(kOutboxFolder, "ticket", ".json");
    const bool written = engine::WriteFileAtomically(file, json.dump(2));
    // The address and the message stay out of the log: only where the ticket went.
    if (written) {
        engine::LogInfo("support: ticket written to ", file.string());
    } else {
        engine::LogWarning("support: cannot write ", file.string());
    }
    done(written);
}

}  // namespace dialogs
