#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// Effects that can sound at once: the mixer and the null sink both have this many voices.
inline constexpr int kEffectVoiceCount = 16;

// One play of an effect: the voice it took and that voice's play serial. Once the sound ends
// the voice goes to the next effect, and this id no longer acts on anything.
struct VoiceId {
    int voice = -1;
    std::uint32_t serial = 0;  // 0 never names a play
    constexpr bool operator==(const VoiceId&) const = default;
};

// One play of the music stream; the next play, by anyone, leaves this one acting on nothing.
enum class MusicToken : std::uint32_t { None = 0 };

// Which play of each voice and of the music stream is the current one. A backend issues an id
// for every play it starts and acts on an id only while it is current.
class PlaySerials final {
public:
    // None when `voice` is outside 0..kEffectVoiceCount-1.
    [[nodiscard]] std::optional<VoiceId> IssueVoice(int voice);
    [[nodiscard]] bool IsCurrent(VoiceId id) const;
    [[nodiscard]] MusicToken IssueMusic();
    [[nodiscard]] bool IsCurrent(MusicToken token) const;

private:
    std::array<std::uint32_t, kEffectVoiceCount> _voiceSerials{};
    std::uint32_t _musicSerial = 0;
};

}  // namespace engine
