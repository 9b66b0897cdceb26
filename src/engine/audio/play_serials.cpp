/*
 * Gives each play a serial of its own per voice or for the music, and accepts an id only while its
 * serial is the last one issued there, so a new play retires its predecessor.
 */
#include "engine/audio/play_serials.h"

namespace engine {
namespace {
std::uint32_t NextSerial(std::uint32_t serial) {
    return serial + 1 == 0 ? 1 : serial + 1;  // 0 stays free for "no play"
}
}  // namespace

std::optional<VoiceId> PlaySerials::IssueVoice(int voice) {
    if (voice < 0 || voice >= kEffectVoiceCount) return std::nullopt;
    std::uint32_t& serial = _voiceSerials[static_cast<std::size_t>(voice)];
    serial = NextSerial(serial);
    return VoiceId{voice, serial};
}

// The range test comes first: a default VoiceId has voice -1 and must not index the array.
bool PlaySerials::IsCurrent(VoiceId id) const {
    return id.voice >= 0 && id.voice < kEffectVoiceCount && id.serial != 0 &&
           _voiceSerials[static_cast<std::size_t>(id.voice)] == id.serial;
}

MusicToken PlaySerials::IssueMusic() {
    _musicSerial = NextSerial(_musicSerial);
    return static_cast<MusicToken>(_musicSerial);
}

bool PlaySerials::IsCurrent(MusicToken token) const {
    return token != MusicToken::None && static_cast<std::uint32_t>(token) == _musicSerial;
}

}  // namespace engine
