#pragma once
#include <memory>
#include <string>

#include "desktop/PointerInput.h"

struct SDL_Window;

namespace engine {
class Scene;
}

namespace desktop {

class GlRenderer;
struct RgbImage;

struct WindowConfig {
    std::string title = "burger-idle";
    int width = 720;
    int height = 1280;
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
    // Screen drawn into a framebuffer of its own that ReadScreen reads (screenshots).
    bool offscreenScreen = false;
};

// An SDL2 window with an OpenGL 3.3 core context and the renderer on it. Attach puts
// the renderer into a scene (its RenderHook, the font's text metrics, the screen
// size); the scene must outlive the window or be detached first.
class GameWindow {
public:
    // Null when SDL's video, the window or a 3.3 core context cannot be had (logged).
    static std::unique_ptr<GameWindow> Open(const WindowConfig& config);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void Attach(engine::Scene& scene);
    void Detach();
    // The scene's screen and the renderer follow the drawable's size; call before each tick.
    void SyncScreen();
    ViewSize View() const;
    void Present();
    // The last frame's screen (an offscreen-screen window only).
    bool ReadScreen(RgbImage& out) const;

    GlRenderer& Renderer() { return *renderer_; }
    SDL_Window* Sdl() const { return window_; }

private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<GlRenderer> renderer_;
    engine::Scene* scene_ = nullptr;
    bool offscreen_ = false;
};

// The font files the UI is drawn with.
std::string DefaultFontPath();
std::string DefaultBoldFontPath();

}  // namespace desktop
