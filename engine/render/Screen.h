#pragma once

namespace engine {

class Scene;

// The size in pixels of the surface screen cameras draw to. Headless runs keep the
// portrait phone default; the desktop build sets the window's drawable size.
struct Screen {
    int width = 720;
    int height = 1280;

    float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

// The scene's screen (held by its RenderSystem, created on first use).
Screen& GetScreen(Scene& scene);

}  // namespace engine
