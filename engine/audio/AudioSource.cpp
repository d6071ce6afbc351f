/*
 * Drives one backend voice for the source's own clip and judges from the clock whether it still
 * plays. Play stores the start time and clip length that IsPlaying compares with Now, so the
 * answer needs nothing from the backend. A voice id can outlast its sound, because only Stop
 * clears it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

AudioBackend* AudioSource::Backend() const { return Platform().audio.get(); }

float AudioSource::Now() const { return Time().UnscaledTime(); }

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playing_ = true;
    length_ = clip->Length();
    startedAt_ = Now();
    if (AudioBackend* b = Backend()) voice_ = b->Play(*clip, math::Clamp01(volume), loop);
}

void AudioSource::Stop() {
    if (voice_ != 0)
        if (AudioBackend* b = Backend()) b->Stop(voice_);
    voice_ = 0;
    playing_ = false;
}

// The voice id is dropped, so later volume and loop changes don't reach this sound.
void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    if (AudioBackend* b = Backend()) b->Play(*oneShot, math::Clamp01(volume * volumeScale), false);
}

bool AudioSource::IsPlaying() const {
    if (!playing_) return false;
    return loop || Now() - startedAt_ < length_;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_ != 0 && IsPlaying())
        if (AudioBackend* b = Backend()) b->SetVolume(voice_, math::Clamp01(volume));
}

// IsPlaying depends on loop, so it is read before the change. Switching loop off at time 15 for a
// 2-second clip started at 10 moves startedAt_ to 14, and the clip ends at 16.
void AudioSource::SetLoop(bool l) {
    if (loop == l) return;
    // A clip that ended before looping was switched on stays ended.
    const bool wasPlaying = IsPlaying();
    loop = l;
    if (!wasPlaying) {
        playing_ = false;
        return;
    }
    if (voice_ != 0)
        if (AudioBackend* b = Backend()) b->SetLoop(voice_, loop);
    // A voice that stops looping finishes the pass it is in.
    if (!loop && length_ > 0.0f) startedAt_ = Now() - std::fmod(Now() - startedAt_, length_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
