#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// Identifies one playing sound. 0 is no voice; a backend never reuses an id, so a
// stale id can only miss, never stop another sound.
using VoiceId = std::uint64_t;

// What the audio sources ask of the device. The desktop build mixes for real; tests
// record the calls; with none installed the game is silent.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` from its beginning; 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
};

}  // namespace engine
