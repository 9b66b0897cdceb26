#include "engine/audio/null_audio.h"

#include <cstring>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {
std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}
}  // namespace

std::optional<float> WavLengthSeconds(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = ReadLittle(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 12 <= bytes.size()) byteRate = ReadLittle(bytes, body + 8, 4);
        if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
            return static_cast<float>(available) / static_cast<float>(byteRate);
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<ClipInfo> NullAudio::LoadClip(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        LogError("audio: cannot read ", file.string());
        return std::nullopt;
    }
    _clips.push_back(file);
    const auto id = static_cast<ClipId>(_clips.size() - 1);
    return ClipInfo{id, WavLengthSeconds(*bytes).value_or(0.0f)};
}

void NullAudio::PlayMusic(ClipId clip, bool loop, float volume) {
    _calls.push_back({"music", clip, volume, loop});
    _musicPlaying = clip != ClipId::None;
}

void NullAudio::StopMusic() {
    _calls.push_back({"stop music"});
    _musicPlaying = false;
}

void NullAudio::SetMusicVolume(float volume) {
    _calls.push_back({"music volume", ClipId::None, volume});
}

std::optional<int> NullAudio::PlayEffect(ClipId clip, bool loop, float volume) {
    _calls.push_back({"effect", clip, volume, loop});
    _voices.push_back(true);
    return static_cast<int>(_voices.size() - 1);
}

void NullAudio::StopVoice(int voice) {
    _calls.push_back({"stop voice"});
    if (voice >= 0 && static_cast<std::size_t>(voice) < _voices.size())
        _voices[static_cast<std::size_t>(voice)] = false;
}

void NullAudio::SetVoiceVolume(int /*voice*/, float volume) {
    _calls.push_back({"voice volume", ClipId::None, volume});
}

bool NullAudio::IsVoicePlaying(int voice) const {
    return voice >= 0 && static_cast<std::size_t>(voice) < _voices.size() &&
           _voices[static_cast<std::size_t>(voice)];
}

const std::filesystem::path& NullAudio::PathOf(ClipId clip) const {
    const auto index = static_cast<std::size_t>(clip);
    return index < _clips.size() ? _clips[index] : _clips.front();
}

}  // namespace engine
