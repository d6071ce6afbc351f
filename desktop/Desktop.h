#pragma once
#include <functional>
#include <string>

#include "desktop/KeyboardStick.h"

namespace engine {
class Scene;
}

// The desktop front end: an SDL2 window with an OpenGL 3.3 core renderer of the
// engine's scene (shapes, cameras, render textures, the UI tree), pointer and keyboard
// input turned into engine UI events, and SDL2_mixer audio behind the engine's
// AudioBackend. It knows the engine and nothing of the game: what is game-specific
// (which UI element the keyboard steers, how a frame is played, what focus changes mean)
// comes in through the callbacks below.
namespace desktop {

struct WindowOptions {
    std::string title = "burger-idle";
    // Window size in screen points; portrait like the phone the game was made for.
    int width = 720;
    int height = 1280;
    bool resizable = true;
    bool vsync = true;
    // Open an SDL2_mixer device and install it as scene.Platform().audio for the run.
    // A device that fails to open leaves the game silent and running.
    bool audio = true;

    // The window only reports its focus; what losing and regaining it means (pausing the
    // game, writing its save) is the app's. Closing ends RunWindow, after which the app
    // quits the game.
    std::function<void()> onFocusLost;
    std::function<void()> onFocusGained;

    // Plays each frame with the frame's clamped time step, after the frame's input was
    // read and before it is drawn: the app's step, which ticks the scene. Returning false
    // closes the window instead. Unset, the scene ticks by itself.
    std::function<bool(engine::Scene&, float dt)> step;

    // The UI element WASD and the arrow keys steer (see KeyboardStick.h): the touch
    // area of the game's joystick, which the app finds since the desktop knows no game
    // class, e.g.
    //   opts.keyboardStickTarget = [](engine::Scene& s) -> const engine::RectTransform* {
    //       auto* j = s.FindObjectOfType<PlayerJoystick>();
    //       return j ? j->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    //   };
    // Unset, the keyboard steers nothing.
    KeyboardStick::TargetFinder keyboardStickTarget;

    // Scroll delta per mouse-wheel notch, in the units a ScrollRect moves its content by.
    float wheelStep = 40.0f;

    // Shows rewarded and interstitial ads as a full-screen placeholder the player can
    // watch or close (desktop/AdPlaceholder.h), in place of the instant simulated network.
    bool adPlaceholder = true;

    // Stops after this many frames (0: until closed); for tests and demos.
    long long maxFrames = 0;
};

// Opens the window on `scene` and runs it until the window closes: every frame SDL
// events become pointer events in the scene's UiInputSystem (mouse, touch, wheel) and
// keyboard stick drags, a placeholder shows where the game's banner ad would be
// (BannerPlaceholder.h), the screen size follows the window's drawable size (canvases
// scale from their reference resolution), the scene ticks with the measured frame
// time clamped to 0.1 s, draws through the GL renderer, and the frame is shown. The
// renderer and the audio backend are removed from the scene before this returns.
// Returns 0 after a normal close, 1 when no window or GL 3.3 context could be made
// (the reason is logged with the "[Desktop]" tag).
int RunWindow(engine::Scene& scene, const WindowOptions& opts);

struct ScreenshotOptions {
    int width = 720;   // pixels of the picture
    int height = 1280;
    float dt = 1.0f / 60.0f;  // fixed time step of each frame
    // Plays each frame, as WindowOptions::step; false ends the frames there.
    std::function<bool(engine::Scene&, float dt)> step;
};

// Ticks `scene` `frames` times (at least once) into an invisible window and writes
// the last frame as an RGB PNG at `pngPath`. Without a display, SDL_VIDEODRIVER is set
// to "offscreen" (Mesa's EGL, llvmpipe without a GPU) unless the caller has chosen a
// driver. No audio device is opened; the banner placeholder is drawn as in the window
// (BannerPlaceholder.h). Returns false, with a "[Desktop]" log line, when
// no GL context could be made or the file could not be written.
bool RenderScreenshot(engine::Scene& scene, int frames, const std::string& pngPath,
                      const ScreenshotOptions& opts = {});

// Whether a window can open here: a display (X11 or Wayland), or a video driver the
// caller set in SDL_VIDEODRIVER. The app falls back to headless when this is false.
bool HasDisplay();

}  // namespace desktop
