#pragma once
#include <memory>

#include "engine/prefs/PrefsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/SystemInfo.h"

namespace engine {

class AudioBackend;

// The device the game runs on: clock, language and version, the preference store,
// and the backends of the platform services. The app fills it in; tests and a scene
// made without one get a manual clock, an in-memory store and recording backends.
class Platform {
public:
    Platform();
    ~Platform();

    DeviceClock clock;
    SystemInfo system;
    PrefsStore prefs;
    // Null until a backend is installed; the audio module falls back to silence.
    std::shared_ptr<AudioBackend> audio;
};

}  // namespace engine
