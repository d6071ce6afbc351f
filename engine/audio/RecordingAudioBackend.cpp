/*
 * Logs each backend call as a Call record, with neutral values in the fields that kind doesn't
 * use. Count and OpenVoices work their answers out from the log, so after Clear they see only
 * later calls.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Clear leaves this counter alone, so ids stay unique across it.
    const VoiceId id = nextVoice_++;
    calls_.push_back({CallKind::Play, id, &clip, clip.name, volume, loop});
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) { calls_.push_back({CallKind::Stop, voice, nullptr, {}, 0.0f, false}); }

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    calls_.push_back({CallKind::SetVolume, voice, nullptr, {}, volume, false});
}

void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) { calls_.push_back({CallKind::SetLoop, voice, nullptr, {}, 0.0f, loop}); }

int RecordingAudioBackend::Count(CallKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [kind](const Call& c) { return c.kind == kind; }));
}

// Replays the log in order: Play 1, Play 2, Stop 1 leaves only 2. Stopping an id that isn't open
// removes nothing.
std::vector<VoiceId> RecordingAudioBackend::OpenVoices() const {
    std::vector<VoiceId> open;
    for (const Call& c : calls_) {
        if (c.kind == CallKind::Play) open.push_back(c.voice);
        else if (c.kind == CallKind::Stop) std::erase(open, c.voice);
    }
    return open;
}

}  // namespace engine
