/*
 * Opens an SDL window with an OpenGL context, builds the renderer on it and lends that renderer to
 * one scene at a time. Open does all the setup, Attach hands over the hook and text metrics, and
 * SyncScreen keeps the renderer's and the scene's sizes equal. The destructor undoes this in
 * reverse, because the renderer's GL objects depend on the context and the context on the window.
 */
#include "desktop/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "desktop/GlRenderer.h"
#include "desktop/RgbImage.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasSystem.h"

namespace desktop {

std::string DefaultFontPath() { return std::string(BURGER_FONT_DIR) + "/NanumGothic.ttf"; }
std::string DefaultBoldFontPath() { return std::string(BURGER_FONT_DIR) + "/NanumGothicBold.ttf"; }

std::unique_ptr<GameWindow> GameWindow::Open(const WindowConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("[Desktop] no video: ") + SDL_GetError());
        return nullptr;
    }
    // Created only after the video subsystem started, so each failure return below runs a
    // destructor whose SDL_QuitSubSystem matches that one init.
    std::unique_ptr<GameWindow> w(new GameWindow());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
    if (!w->window_) {
        engine::Log::Error(std::string("[Desktop] cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        engine::Log::Error(std::string("[Desktop] no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // epoxy encodes the version as ten times major plus minor, so 3.3 gives 33 and 4.1 gives 41.
    // It asks the current context, hence the MakeCurrent first.
    if (epoxy_gl_version() < 33) {
        engine::Log::Error("[Desktop] OpenGL 3.3 is needed, the driver gives " + std::to_string(epoxy_gl_version()));
        return nullptr;
    }
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    w->renderer_ = GlRenderer::Create(DefaultFontPath(), DefaultBoldFontPath());
    if (!w->renderer_) {
        engine::Log::Error("[Desktop] the renderer's shaders do not build on this driver");
        return nullptr;
    }
    w->offscreen_ = config.offscreenScreen;
    w->renderer_->SetOffscreenScreen(config.offscreenScreen);
    // The offscreen screen takes the configured size, not the drawable's, so a high-DPI display
    // does not enlarge the picture.
    if (config.offscreenScreen) w->renderer_->SetScreenFramebuffer(config.width, config.height);
    engine::Log::Info(std::string("[Desktop] ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", video driver " +
                      SDL_GetCurrentVideoDriver());
    return w;
}

GameWindow::~GameWindow() {
    Detach();
    // GL objects go while their context is still current.
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Attach(engine::Scene& scene) {
    Detach();
    // Must be set before SyncScreen, which writes the scene's screen size only through scene_.
    scene_ = &scene;
    scene.System<engine::RenderSystem>().SetHook(renderer_);
    if (renderer_->TextMetrics()) scene.System<engine::CanvasSystem>().SetTextMetrics(renderer_->TextMetrics());
    SyncScreen();
}

void GameWindow::Detach() {
    if (!scene_) return;
    // A hook that someone else has installed since Attach is left in place.
    if (auto* rs = scene_->FindSystem<engine::RenderSystem>(); rs && rs->Hook() == renderer_.get()) rs->SetHook(nullptr);
    if (auto* cs = scene_->FindSystem<engine::CanvasSystem>()) cs->SetTextMetrics(nullptr);
    scene_ = nullptr;
}

// On a high-DPI display a window 720 units wide may have a drawable of 1440 pixels, so both sizes
// are reported.
ViewSize GameWindow::View() const {
    ViewSize v;
    SDL_GetWindowSize(window_, &v.windowWidth, &v.windowHeight);
    SDL_GL_GetDrawableSize(window_, &v.drawableWidth, &v.drawableHeight);
    return v;
}

void GameWindow::SyncScreen() {
    int w = 0, h = 0;
    if (offscreen_) SDL_GetWindowSize(window_, &w, &h);
    else SDL_GL_GetDrawableSize(window_, &w, &h);
    // A minimised window reports nothing; keep the last size.
    if (w <= 0 || h <= 0) return;
    // The renderer gets the size even with no scene attached.
    renderer_->SetScreenFramebuffer(w, h);
    if (scene_) {
        engine::Screen& screen = engine::GetScreen(*scene_);
        screen.width = w;
        screen.height = h;
    }
}

void GameWindow::Present() { SDL_GL_SwapWindow(window_); }

bool GameWindow::ReadScreen(RgbImage& out) const { return renderer_->ReadScreen(out); }

}  // namespace desktop
