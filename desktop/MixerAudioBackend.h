#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace desktop {

// The engine's audio backend over SDL2_mixer: every voice is a mixer channel playing
// the clip's synthesised samples, so one-shots overlap and a looping voice (the song)
// repeats without a gap. Clips are rendered once per clip (again when its numbers
// change). With no device (Open failed, or no channel free) Play returns 0 and the
// game goes on silent.
class MixerAudioBackend : public engine::AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default device. Never fails: on failure the backend is silent and
    // the reason is logged once with "[Audio]".
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool IsOpen() const { return open_; }
    int SampleRate() const { return rate_; }

    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void SetLoop(engine::VoiceId voice, bool loop) override;

    // Whether the voice is still sounding.
    bool IsPlaying(engine::VoiceId voice) const;
    int PlayingCount() const;
    // Once a frame: a voice switched to looping after it started is restarted when its
    // pass ends (the mixer cannot change a channel's loop count while it plays).
    void Pump();

private:
    struct ClipKey {
        int waveform;
        float frequency, frequencyEnd, duration, volume, attack, decay;
        std::uint32_t seed;
        bool operator==(const ClipKey&) const = default;
    };
    struct CachedClip {
        ClipKey key;
        Mix_Chunk* chunk = nullptr;
        std::vector<std::int16_t> pcm;  // the chunk points into this
        std::uint32_t lengthMs = 0;
    };
    struct Channel {
        engine::VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
        std::uint32_t startedMs = 0;
        std::uint32_t lengthMs = 0;
    };

    Mix_Chunk* ChunkFor(const engine::AudioClip& clip, std::uint32_t& lengthMs);
    int ChannelOf(engine::VoiceId voice) const;

    bool open_ = false;
    int rate_ = 0;
    int outChannels_ = 0;
    engine::VoiceId nextVoice_ = 1;
    std::unordered_map<const engine::AudioClip*, std::unique_ptr<CachedClip>> clips_;
    std::vector<std::unique_ptr<CachedClip>> retired_;
    Channel channels_[kChannels];
};

}  // namespace desktop
