/*
 * Plays synthesised clips through SDL_mixer. Play asks ChunkFor for a cached 16-bit rendering of
 * the clip, starts it on a free channel and returns a voice id; the other calls find the channel
 * again through ChannelOf. Pump has to be called regularly, because it restarts looping voices
 * whose channel has run out. If the device could not be opened, open_ is not set and these calls
 * do nothing.
 */
#include "desktop/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace desktop {

namespace {
// SDL_mixer has one device per process; a second backend stays silent.
bool gDeviceTaken = false;

constexpr int kRequestedRate = 44100;

// Clamps first, then scales to the mixer's range of 0 to 128: 0.5 becomes 64 and 1.7 becomes 128.
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (gDeviceTaken) {
        engine::Log::Warning("[Audio] another audio backend holds the device; this one is silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("[Audio] no audio, the game runs silent: ") + SDL_GetError());
        return;
    }
    // No allowed changes: SDL converts to the hardware's format, so chunks are always
    // 16-bit stereo at the requested rate.
    if (Mix_OpenAudioDevice(kRequestedRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        engine::Log::Warning(std::string("[Audio] cannot open the audio device, the game runs silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS || channels < 1) {
        engine::Log::Warning("[Audio] the mixer chose an unexpected format; the game runs silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Clips are rendered at the rate and channel count the mixer reports, not at the requested
    // ones.
    rate_ = freq;
    outChannels_ = channels;
    Mix_AllocateChannels(kChannels);
    open_ = true;
    // Claimed only after everything succeeded, so a failed attempt does not keep a later backend
    // from trying.
    gDeviceTaken = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Playback stops before the chunks go, since channels read their samples directly.
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : clips_) Mix_FreeChunk(cached->chunk);
    for (auto& cached : retired_) Mix_FreeChunk(cached->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceTaken = false;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const engine::AudioClip& clip, std::uint32_t& lengthMs) {
    // The cache is looked up by the clip's address, and this key of its sound parameters tells
    // whether the stored rendering still matches.
    const ClipKey key{static_cast<int>(clip.waveform), clip.frequency, clip.frequencyEnd, clip.duration,
                      clip.volume, clip.attack, clip.decay, clip.seed};
    auto it = clips_.find(&clip);
    if (it != clips_.end()) {
        if (it->second->key == key) {
            lengthMs = it->second->lengthMs;
            return it->second->chunk;
        }
        // The clip's numbers changed; the old sound may still be playing on a channel.
        retired_.push_back(std::move(it->second));
        clips_.erase(it);
    }
    const std::vector<float> mono = clip.Samples(rate_);
    if (mono.empty()) return nullptr;
    auto cached = std::make_unique<CachedClip>();
    cached->key = key;
    cached->pcm.resize(mono.size() * static_cast<std::size_t>(outChannels_));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Full scale is 32767 on both sides, so -1 becomes -32767. Clamping comes first because a
        // louder sample would not fit in 16 bits.
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
        for (int c = 0; c < outChannels_; ++c) cached->pcm[i * outChannels_ + c] = s;
    }
    // The mixer does not copy these samples, so pcm must live as long as the chunk. Moving the
    // owning pointer into clips_ or retired_ leaves the buffer where it is.
    cached->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(cached->pcm.data()),
                                      static_cast<Uint32>(cached->pcm.size() * sizeof(std::int16_t)));
    if (!cached->chunk) return nullptr;
    // 22050 samples at 44100 Hz give 500 ms. The minimum of 1 keeps the remainder in SetLoop from
    // dividing by zero for very short clips.
    cached->lengthMs = static_cast<std::uint32_t>(std::max<std::size_t>(1, mono.size() * 1000 / rate_));
    lengthMs = cached->lengthMs;
    Mix_Chunk* chunk = cached->chunk;
    clips_.emplace(&clip, std::move(cached));
    return chunk;
}

// A finished voice keeps its id in the slot until the channel is reused, so the mixer is asked
// whether it still plays. Id 0 means no voice.
int MixerAudioBackend::ChannelOf(engine::VoiceId voice) const {
    if (!open_ || voice == 0) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channels_[c].voice == voice) return Mix_Playing(c) ? c : -1;
    return -1;
}

engine::VoiceId MixerAudioBackend::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    std::uint32_t lengthMs = 0;
    Mix_Chunk* chunk = ChunkFor(clip, lengthMs);
    if (!chunk) return 0;
    const int c = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (c < 0 || c >= kChannels) return 0;  // every channel busy: this one-shot is dropped
    // A channel keeps the volume of its previous sound, so it is set for each new one.
    Mix_Volume(c, ToMixVolume(volume));
    channels_[c] = {nextVoice_++, chunk, loop, SDL_GetTicks(), lengthMs};
    return channels_[c].voice;
}

void MixerAudioBackend::Stop(engine::VoiceId voice) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    // Without this, Pump would see a looping voice on a silent channel and start it again.
    channels_[c].voice = 0;
}

void MixerAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    const int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, ToMixVolume(volume));
}

void MixerAudioBackend::SetLoop(engine::VoiceId voice, bool loop) {
    const int c = ChannelOf(voice);
    if (c < 0 || channels_[c].loop == loop) return;
    Channel& ch = channels_[c];
    ch.loop = loop;
    if (!loop) {
        // Let the pass that plays now finish, then stop.
        const std::uint32_t elapsed = SDL_GetTicks() - ch.startedMs;
        // For a 500 ms clip started 1200 ms ago, the current pass is 200 ms in, so 300 ms are
        // left.
        const std::uint32_t left = ch.lengthMs - elapsed % ch.lengthMs;
        Mix_ExpireChannel(c, static_cast<int>(left));
    } else {
        // Cancels an expiry set above; a voice started without looping is restarted by Pump.
        Mix_ExpireChannel(c, -1);
    }
}

bool MixerAudioBackend::IsPlaying(engine::VoiceId voice) const { return ChannelOf(voice) >= 0; }

int MixerAudioBackend::PlayingCount() const { return open_ ? Mix_Playing(-1) : 0; }

void MixerAudioBackend::Pump() {
    if (!open_) return;
    for (int c = 0; c < kChannels; ++c) {
        Channel& ch = channels_[c];
        if (ch.voice == 0 || !ch.loop || Mix_Playing(c)) continue;
        // The start time is renewed so that SetLoop measures the current pass from this restart.
        if (Mix_PlayChannel(c, ch.chunk, -1) == c) ch.startedMs = SDL_GetTicks();
        else ch.voice = 0;
    }
}

}  // namespace desktop
