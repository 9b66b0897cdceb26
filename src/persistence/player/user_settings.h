#pragma once
#include <string>
#include <string_view>

namespace persistence {

class SimpleDbPropertyDao;

// App starts, language and the music and effects switches ("simple_properties"). Making the
// instance counts one app start. A missing switch reads as off.
class UserSettings final {
public:
    static constexpr std::string_view kStartCounterKey = "StartCounter";
    static constexpr std::string_view kSelectedLangKey = "SelectedLang";
    static constexpr std::string_view kMusicEnabledKey = "MusicEnabled";
    static constexpr std::string_view kFxEnabledKey = "FxEnabled";

    static UserSettings& Instance();
    static void ResetInstance();

    UserSettings();

    // App starts including this one: 1 on the first start only. A stored count beyond int stays
    // at the largest int.
    [[nodiscard]] int PlayCount() const { return _playCount; }
    // The stored choice, else "tr" on a Turkish device, else "en".
    [[nodiscard]] std::string GetLanguage();
    // The culture the player's numbers are written in: the stored choice, else the device's own
    // language (not only "tr" or "en": a German device groups its numbers the German way).
    [[nodiscard]] std::string GetCulture();
    void SetLanguage(std::string_view code);
    [[nodiscard]] bool IsMusicEnabled();
    [[nodiscard]] bool IsFxEnabled();
    // Store the switch and pass it to the audio manager.
    void SetMusicEnabled(bool on);
    void SetFxEnabled(bool on);
    void Reset() {}

private:
    SimpleDbPropertyDao& _dao;
    int _playCount = 1;
};

}  // namespace persistence
