/*
 * Measures clips from their header bytes and simulates playback against the unscaled clock.
 * LoadClip stores a path and a length, Started turns the length into an end time, and the playing
 * queries compare that time with the clock, so nothing has to be ticked when a sound runs out.
 * Play, stop and volume requests are logged in _calls before they are checked, so refused plays
 * and outdated ids show up there too. _plays decides whether a stop or volume change still reaches
 * the sound it was meant for.
 */
#include "engine/audio/null_audio.h"

#include "engine/storage/files.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Goes from the highest byte down, so the host's byte order doesn't matter: 44 AC 00 00 gives
// 0xAC44, which is 44100. The caller must have checked that at + size lies within the bytes.
std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint64_t ReadLittle64(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint64_t>(ReadLittle(bytes, at + 4, 4)) << 32 |
           ReadLittle(bytes, at, 4);
}

constexpr std::string_view kOggPage = "OggS";
constexpr std::size_t kOggGranuleAt = 6;    // in a page header
constexpr std::size_t kOggSegmentsAt = 26;  // count of the segment table that ends the header
constexpr std::size_t kVorbisRateAt = 12;   // in the identification packet
// In Ogg, a granule position of all ones marks a page on which no packet ends.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
}  // namespace

// Walks the chunks until "data" and divides its size by the byte rate from "fmt ": 352800 bytes at
// 176400 per second last 2 seconds.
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
            // Without a "fmt " chunk ahead of the data there is no rate to divide by.
            if (byteRate == 0) return std::nullopt;
            // A file cut short counts only the bytes it has. The loop condition keeps body within
            // the file, so the subtraction can't wrap.
            const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
            return static_cast<float>(available) / static_cast<float>(byteRate);
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<float> OggVorbisLengthSeconds(std::string_view bytes) {
    if (bytes.size() < kOggSegmentsAt + 1 || bytes.substr(0, 4) != kOggPage) return std::nullopt;
    // The first packet starts right after the segment table: with one segment that is byte 28, and
    // the sample rate is read at byte 40.
    const std::size_t packet =
        kOggSegmentsAt + 1 + static_cast<unsigned char>(bytes[kOggSegmentsAt]);
    if (packet + kVorbisRateAt + 4 > bytes.size() || bytes[packet] != '\x01' ||
        bytes.substr(packet + 1, 6) != "vorbis") {
        return std::nullopt;
    }
    const std::uint32_t rate = ReadLittle(bytes, packet + kVorbisRateAt, 4);
    if (rate == 0) return std::nullopt;
    // The last page's granule position counts every sample of the stream.
    for (std::size_t end = bytes.size(); end > 0;) {
        // Searches from the back, each time before the previous match, so the usual file needs
        // only one step.
        const std::size_t at = bytes.rfind(kOggPage, end - 1);
        if (at == std::string_view::npos) break;
        end = at;
        // A last page cut off before its granule position is passed over for the one before it.
        if (at + kOggGranuleAt + 8 > bytes.size()) continue;
        const std::uint64_t samples = ReadLittle64(bytes, at + kOggGranuleAt);
        if (samples != kNoGranule) return static_cast<float>(static_cast<double>(samples) / rate);
    }
    return std::nullopt;
}

std::optional<float> ClipLengthSeconds(std::string_view bytes) {
    if (const auto wav = WavLengthSeconds(bytes)) return wav;
    return OggVorbisLengthSeconds(bytes);
}

// An unreadable file adds no clip, while a readable one of unknown format gets an id with length
// 0. The list begins with an empty entry, so the first clip loaded has id 1.
std::optional<ClipInfo> NullAudio::LoadClip(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        LogError("audio: cannot read ", file.string());
        return std::nullopt;
    }
    _clips.push_back({file, ClipLengthSeconds(*bytes).value_or(0.0f)});
    return ClipInfo{static_cast<ClipId>(_clips.size() - 1), _clips.back().lengthSeconds};
}

// Nothing clears `playing` when a sound runs out; the clock alone ends it. The end is exclusive,
// so a clip of length 0 is over at once.
bool NullAudio::Sound::Sounds() const {
    return playing && (loop || Time::UnscaledNow() < endsAt);
}

NullAudio::Sound NullAudio::Started(ClipId clip, bool loop, float volume) const {
    const auto index = static_cast<std::size_t>(clip);
    const float length = index < _clips.size() ? _clips[index].lengthSeconds : 0.0f;
    return {.playing = true,
            .loop = loop,
            .endsAt = Time::UnscaledNow() + static_cast<double>(length),
            .volume = volume};
}

// Issuing a token outdates the one before it, so a new play replaces the old without a stop. A
// None clip leaves the current music running.
std::optional<MusicToken> NullAudio::PlayMusic(ClipId clip, bool loop, float volume) {
    _calls.push_back({"music", clip, volume, loop});
    if (clip == ClipId::None) return std::nullopt;
    _music = Started(clip, loop, volume);
    return _plays.IssueMusic();
}

void NullAudio::StopMusic(MusicToken play) {
    _calls.push_back({"stop music"});
    if (_plays.IsCurrent(play)) _music.playing = false;
}

void NullAudio::SetMusicVolume(MusicToken play, float volume) {
    _calls.push_back({"music volume", ClipId::None, volume});
    if (_plays.IsCurrent(play)) _music.volume = volume;
}

bool NullAudio::IsMusicPlaying(MusicToken play) const {
    return _plays.IsCurrent(play) && _music.Sounds();
}

std::optional<VoiceId> NullAudio::PlayEffect(ClipId clip, bool loop, float volume) {
    _calls.push_back({"effect", clip, volume, loop});
    // A voice that was stopped and one that ran out are equally free. With all 16 sounding, the
    // next effect is refused rather than cutting one off.
    const auto free = std::ranges::find_if(_voices, [](const Sound& s) { return !s.Sounds(); });
    if (clip == ClipId::None || free == _voices.end()) return std::nullopt;
    *free = Started(clip, loop, volume);
    return _plays.IssueVoice(static_cast<int>(free - _voices.begin()));
}

void NullAudio::StopVoice(VoiceId play) {
    _calls.push_back({"stop voice"});
    // IsCurrent also checks the voice's range, so it must come before the indexing.
    if (_plays.IsCurrent(play)) _voices[static_cast<std::size_t>(play.voice)].playing = false;
}

void NullAudio::SetVoiceVolume(VoiceId play, float volume) {
    _calls.push_back({"voice volume", ClipId::None, volume});
    if (_plays.IsCurrent(play)) _voices[static_cast<std::size_t>(play.voice)].volume = volume;
}

bool NullAudio::IsVoicePlaying(VoiceId play) const {
    return _plays.IsCurrent(play) && _voices[static_cast<std::size_t>(play.voice)].Sounds();
}

float NullAudio::VoiceVolume(int voice) const {
    return voice >= 0 && voice < kEffectVoiceCount ? _voices[static_cast<std::size_t>(voice)].volume
                                                   : 0.0f;
}

// An unknown id gives the empty path of the first entry. The reference points into _clips, so the
// next LoadClip may invalidate it.
const std::filesystem::path& NullAudio::PathOf(ClipId clip) const {
    const auto index = static_cast<std::size_t>(clip);
    return index < _clips.size() ? _clips[index].file : _clips.front().file;
}

}  // namespace engine
