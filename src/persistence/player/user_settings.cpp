/*
 * Counts app starts and keeps the language choice and the audio switches as text in the simple
 * property table. The start is counted in the constructor, so the first Instance call of a run
 * does it, and a ResetInstance followed by another use counts again. The settings are read from
 * the table at each call and not cached; the setters write there, and the audio switches are then
 * passed on to the audio layer if one is registered.
 */
#include "persistence/player/user_settings.h"

#include "engine/util/lazy_instance.h"
#include "persistence/tables/number_text.h"
#include "persistence/tables/saturating.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "persistence/upward/persistence_upward.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace persistence {
namespace {
// With no locale registered by the upper layers, the language comes from the environment.
std::string DeviceLanguage() {
    PlayerLocale* locale = PersistenceUpward::Get<PlayerLocale>();
    return locale != nullptr ? locale->SystemLanguage() : EnvironmentLanguage();
}
}  // namespace

UserSettings& UserSettings::Instance() {
    return engine::LazyInstance<UserSettings>::Get();
}

void UserSettings::ResetInstance() {
    engine::LazyInstance<UserSettings>::Reset();
}

UserSettings::UserSettings() : _dao(SimpleDbPropertyDao::Instance()) {
    const auto stored = _dao.FindByKey(kStartCounterKey);
    // A count that could not be read is not overwritten with a fresh one.
    if (!stored.ok) return;
    const std::optional<std::string> text = stored.row ? stored.row->Value : std::nullopt;
    const std::int64_t starts = text ? ParseInt64(*text).value_or(0) : 0;
    // Clamped to int before adding, so a huge stored count cannot overflow: "7" becomes 8, while
    // "-3" or text that is no number counts as 0 and becomes 1.
    _playCount = SaturatingAdd(ClampToInt(std::max<std::int64_t>(starts, 0)), 1);
    _dao.UpdateOrCreateValueByKey(kStartCounterKey, fmt::format("{}", _playCount));
}

std::string UserSettings::GetLanguage() {
    if (auto stored = _dao.FindValueByKey(kSelectedLangKey)) return *stored;
    // With nothing stored, a device set to "de" gets "en" here but "de" from GetCulture.
    return DeviceLanguage() == "tr" ? "tr" : "en";
}

std::string UserSettings::GetCulture() {
    if (auto stored = _dao.FindValueByKey(kSelectedLangKey)) return *stored;
    return DeviceLanguage();
}

void UserSettings::SetLanguage(std::string_view code) {
    _dao.UpdateOrCreateValueByKey(kSelectedLangKey, code);
}

bool UserSettings::IsMusicEnabled() {
    // Only the exact text "t" means on.
    return _dao.FindValueByKey(kMusicEnabledKey) == "t";
}

bool UserSettings::IsFxEnabled() {
    return _dao.FindValueByKey(kFxEnabledKey) == "t";
}

void UserSettings::SetMusicEnabled(bool on) {
    _dao.UpdateOrCreateValueByKey(kMusicEnabledKey, on ? "t" : "f");
    if (PlayerAudio* audio = PersistenceUpward::Get<PlayerAudio>()) audio->SetMusicEnabled(on);
}

void UserSettings::SetFxEnabled(bool on) {
    _dao.UpdateOrCreateValueByKey(kFxEnabledKey, on ? "t" : "f");
    if (PlayerAudio* audio = PersistenceUpward::Get<PlayerAudio>()) audio->SetFxEnabled(on);
}

}  // namespace persistence
