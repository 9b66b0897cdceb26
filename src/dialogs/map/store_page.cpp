/*
 * Makes the address of this app's store page from a settings file and passes it to the platform's
 * opener. The data goes one way: file text to JSON, JSON to two strings, strings through strict
 * checks, then into an address with a fixed scheme and path. Loading never fails outright; it
 * gives empty strings, which the checks refuse. A refusal anywhere ends in false with a line in
 * the log.
 */
#include "dialogs/map/store_page.h"

#include "engine/core/engine.h"
#include "engine/platform/external_opener.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace dialogs {
namespace {

constexpr std::string_view kDetailsPath = "/store/apps/details";
constexpr std::string_view kIdQueryKey = "id";
// The host and label limits are those of DNS names.
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;
constexpr std::size_t kMaxPackageIdLength = 255;

// Compares ranges directly, so the result does not depend on the locale and a byte outside ASCII
// simply fails.
bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > kMaxLabelLength) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    return std::ranges::all_of(label, [](char c) { return IsAsciiAlnum(c) || c == '-'; });
}

// Walks the host label by label. An empty label is refused, which rules out a leading, trailing or
// doubled dot: in a..b the second label is empty.
bool IsPlainHostName(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        // With no dot left the count is npos, which makes substr take the rest; otherwise it is
        // the label's length.
        if (!IsHostLabel(host.substr(start, dot == std::string_view::npos ? dot : dot - start)))
            return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool IsPackageId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxPackageIdLength &&
           std::ranges::all_of(id, [](char c) { return IsAsciiAlnum(c) || c == '.' || c == '_'; });
}

}  // namespace

StorePageSettings StorePageSettings::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::LogWarning("store page: cannot read ", file.string(), "; it opens nothing");
        return {};
    }
    return FromJsonText(*text, file.string());
}

// Parsing without exceptions gives a discarded value on bad syntax, so malformed text and a
// non-object root take the same way out. The where argument only names the source in log lines.
StorePageSettings StorePageSettings::FromJsonText(std::string_view text, std::string_view where) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        engine::LogWarning("store page: ", where, " is not a JSON object; it opens nothing");
        return {};
    }
    StorePageSettings settings;
    const auto read = [&](std::string_view key, std::string& field) {
        const auto found = json.find(key);
        // A missing key is passed over without a log line here; the field stays empty and is
        // refused later, when the address is made.
        if (found == json.end()) return;
        if (found->is_string()) {
            field = found->get<std::string>();
        } else {
            engine::LogWarning("store page: ", where, ": \"", key, "\" is not a text; left empty");
        }
    };
    read("host", settings.host);
    read("packageId", settings.packageId);
    return settings;
}

std::optional<std::string> AppDetailsAddress(const StorePageSettings& settings) {
    // The values stay out of the log: whatever they hold is not ours to print.
    if (!IsPlainHostName(settings.host)) {
        engine::LogError("store page: the store host is not a plain host name; nothing opened");
        return std::nullopt;
    }
    if (!IsPackageId(settings.packageId)) {
        engine::LogError(
            "store page: the package id is not letters, digits, dots and underscores; nothing "
            "opened");
        return std::nullopt;
    }
    // Plain joining needs no escaping: the checks above admit no slash, colon, question mark,
    // ampersand or percent sign.
    std::string address = "https://";
    address.append(settings.host)
        .append(kDetailsPath)
        .append("?")
        .append(kIdQueryKey)
        .append("=")
        .append(settings.packageId);
    return address;
}

// The address is logged only once it exists, that is, after both values have passed the checks.
bool OpenStorePage(const StorePageSettings& settings) {
    const std::optional<std::string> address = AppDetailsAddress(settings);
    if (!address) return false;
    engine::LogInfo("store page: opening ", *address);
    return engine::Engine::Current().GetService<engine::ExternalOpener>().Open(*address);
}

// Reads the file again on every call, so nothing is kept between two openings.
bool OpenStorePage() {
    return OpenStorePage(StorePageSettings::Read(engine::Paths::Asset(StorePageSettings::kFile)));
}

}  // namespace dialogs
