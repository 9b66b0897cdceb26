#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

// Where this app's page in the platform's store is: the store's host and the app's package id,
// which belong to the build and are read from a file in the assets folder.
struct StorePageSettings {
    static constexpr std::string_view kFile = "store/store_page.json";

    std::string host;
    std::string packageId;

    // An unreadable file or a value that is not a text gives a log line and empty settings,
    // which open nothing.
    [[nodiscard]] static StorePageSettings Read(const std::filesystem::path& file);
    [[nodiscard]] static StorePageSettings FromJsonText(std::string_view text,
                                                        std::string_view where);
};

// The store's app-details address, always https; none (after a log line) unless the host is a
// plain host name (letters, digits and hyphens in dot-separated labels: no port, user, path or
// query) and the package id only letters, digits, dots and underscores. Nothing else from the
// settings reaches the address.
[[nodiscard]] std::optional<std::string> AppDetailsAddress(const StorePageSettings& settings);

// Opens this app's store page through the platform's opener; false when the settings were
// refused or the opener could not start.
bool OpenStorePage(const StorePageSettings& settings);
// The same with the settings of the packaged assets folder.
bool OpenStorePage();

}  // namespace dialogs
