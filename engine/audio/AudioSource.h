#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {

// Plays clips through the platform's audio backend (silently when there is none).
// Its own clip plays on one voice that Play restarts and Stop ends; PlayOneShot
// starts a separate voice each call, so one-shot effects overlap and Stop leaves them
// to finish. Whether the clip is playing follows the scene's unscaled clock, so it
// reads the same with or without a device.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource, Component)
public:
    static void Declare(FieldList<AudioSource>& f) {
        f.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake);
    }

    AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // play the clip whenever the source becomes enabled

    // The clip from its beginning; a clip already playing starts over.
    void Play();
    void Stop();
    // Overlaps whatever plays; volume is the source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // The source's own clip (not its one-shots) is playing.
    bool IsPlaying() const;
    // Also reach the voice that plays now.
    void SetVolume(float v);
    void SetLoop(bool l);

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioBackend* Backend() const;
    float Now() const;

    VoiceId voice_ = 0;
    bool playing_ = false;
    float length_ = 0.0f;  // of the clip that plays
    float startedAt_ = 0.0f;
};

}  // namespace engine
