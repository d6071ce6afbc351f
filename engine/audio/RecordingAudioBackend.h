#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Keeps every call in order, for tests; plays nothing.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class CallKind { Play, Stop, SetVolume, SetLoop };
    struct Call {
        CallKind kind;
        VoiceId voice;
        const AudioClip* clip;  // Play only
        std::string clipName;   // Play only
        float volume;           // Play, SetVolume
        bool loop;              // Play, SetLoop
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;

    const std::vector<Call>& Calls() const { return calls_; }
    int Count(CallKind kind) const;
    // Voices started and not stopped (the recorder has no clock, so none ends by itself).
    std::vector<VoiceId> OpenVoices() const;
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
