/*
 * Draws a scene in two stages: RenderCamera runs for each camera, then EndFrame lays the overlay
 * canvases on top and closes the frame. Both bind the screen through BindScreen, which picks the
 * window or an offscreen texture, and both gather UI through CollectUi into the shared items_, so
 * each collection replaces the one before and must be drawn first. An opaque overlay over the
 * whole screen lets cameras that draw to the screen be skipped. EndFrame publishes the counters
 * and advances frame_, which makes the cached cover answer stale.
 */
#include "desktop/GlRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/RgbImage.h"
#include "desktop/gl/ParticlePass.h"
#include "desktop/gl/RenderTargets.h"
#include "desktop/gl/ShapePass.h"
#include "desktop/gl/TextureCache.h"
#include "desktop/gl/UiPass.h"
#include "desktop/ui/FontFace.h"
#include "desktop/ui/GlyphAtlas.h"
#include "desktop/ui/UiPainter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"

namespace desktop {

std::shared_ptr<GlRenderer> GlRenderer::Create(const std::string& fontPath, const std::string& boldFontPath) {
    std::shared_ptr<GlRenderer> r(new GlRenderer());
    r->shapes_ = std::make_unique<ShapePass>();
    r->particles_ = std::make_unique<ParticlePass>();
    r->ui_ = std::make_unique<UiPass>();
    // The passes need a current GL context to be built; one failed pass gives up the whole
    // renderer, whereas a missing font only costs the UI.
    if (!r->shapes_->Ok() || !r->particles_->Ok() || !r->ui_->Ok()) return nullptr;
    r->targets_ = std::make_unique<RenderTargets>();
    r->textures_ = std::make_unique<TextureCache>();
    r->regular_ = FontFace::Load(fontPath);
    r->bold_ = boldFontPath.empty() ? nullptr : FontFace::Load(boldFontPath);
    // Bold text falls back to the regular face. The reverse does not hold: without the regular
    // face there is no UI, even if the bold one loaded.
    if (!r->bold_) r->bold_ = r->regular_;
    if (r->regular_) {
        r->atlas_ = std::make_unique<GlyphAtlas>(r->regular_, r->bold_);
        // The painter is given the atlas, textures and targets by reference, and the draw list
        // points at the atlas's shared data. These members are declared after what they use, so
        // they are destroyed before it.
        r->painter_ = std::make_unique<UiPainter>(*r->atlas_, *r->textures_, *r->targets_);
        r->list_ = std::make_unique<ImDrawList>(r->atlas_->SharedData());
        r->metrics_ = std::make_shared<FontTextMetrics>(r->regular_, r->bold_);
    } else {
        engine::Log::Error("[Render] no UI font (" + fontPath + "); the UI is not drawn");
    }
    // CollectUi clears this vector without freeing its storage, so the capacity carries over
    // between frames.
    r->items_.reserve(512);
    return r;
}

// Defined here because the header only forward-declares the passes, and unique_ptr needs their
// complete types to delete them.
GlRenderer::~GlRenderer() = default;

void GlRenderer::SetScreenFramebuffer(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

// A null target means the screen. Only the screen path checks for a cover, since a render texture
// can be shown elsewhere whatever the overlays hide.
void GlRenderer::RenderCamera(engine::Camera& camera, engine::RenderTexture* target) {
    engine::Scene& scene = camera.scene();
    if (target) {
        if (!targets_->Bind(*target)) return;
    } else {
        // Under an opaque full-screen overlay the picture would be painted over whole.
        if (ScreenCovered(scene)) {
            ++current_.camerasCovered;
            screenDrawn_ = true;
            return;
        }
        if (!BindScreen()) return;
        screenDrawn_ = true;
    }
    const engine::Rect px = camera.PixelRect();
    const auto x = static_cast<GLint>(std::lround(px.x)), y = static_cast<GLint>(std::lround(px.y));
    const auto w = static_cast<GLsizei>(std::lround(px.width)), h = static_cast<GLsizei>(std::lround(px.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this keeps a camera with a partial
    // rectangle from wiping the rest of the target.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    switch (camera.clearFlags) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
        case engine::CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
        case engine::CameraClearFlags::Nothing: break;
    }
    if (clear) {
        const engine::Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClearDepth(1.0);
        // A depth clear has no effect while depth writes are masked off, and an earlier pass may
        // have left them so.
        glDepthMask(GL_TRUE);
        glClear(clear);
    }
    ++current_.cameraRenders;
    const engine::RenderSystem& system = scene.System<engine::RenderSystem>();
    shapes_->Draw(camera, system, current_);
    particles_->Draw(camera, system, current_);
    // Collected after the cover check, which fills the same items_ with its own walk. One
    // collection serves both draws below, each picking its own canvases.
    if (CollectUi(scene, &camera, {CanvasFilter::World, CanvasFilter::CameraCanvas})) {
        const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        DrawCanvases(CanvasFilter::World, &camera, viewProj);
        DrawCanvases(CanvasFilter::CameraCanvas, &camera, viewProj);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlRenderer::BindScreen() {
    if (!offscreenScreen_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }
    if (!screenTexture_) screenTexture_ = std::make_unique<engine::RenderTexture>();
    // Copied at every bind, so the offscreen texture's size follows SetScreenFramebuffer.
    screenTexture_->width = screenWidth_;
    screenTexture_->height = screenHeight_;
    return targets_->Bind(*screenTexture_);
}

// Fails until the offscreen screen has been bound once, since only BindScreen creates its texture;
// out is then left untouched.
bool GlRenderer::ReadScreen(RgbImage& out) const {
    std::vector<std::uint8_t> rgba;
    if (!screenTexture_ || !ReadRenderTexture(*screenTexture_, rgba)) return false;
    out = RgbImage::FromGlRgba(screenTexture_->width, screenTexture_->height, rgba);
    return true;
}

void GlRenderer::EndFrame(engine::Scene& scene) {
    const engine::Screen& screen = engine::GetScreen(scene);
    // Covers the case where no size was ever set: the scene's screen size stands in for the
    // framebuffer's.
    if (screenWidth_ <= 0 || screenHeight_ <= 0) SetScreenFramebuffer(screen.width, screen.height);
    if (BindScreen()) {
        // Cameras leave the viewport at their own rectangle, so the whole screen is restored for
        // the overlays.
        glViewport(0, 0, screenWidth_, screenHeight_);
        if (!screenDrawn_) {
            // No camera drew the screen: do not show last frame's leftovers under the UI.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        // Overlay canvases: world units are screen pixels from the lower-left corner.
        const glm::mat4 ortho =
            glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f, static_cast<float>(screen.height), -1e6f, 1e6f);
        // FindCover runs again because this walk rebuilt items_, and an index found during a
        // camera's walk may no longer fit.
        if (CollectUi(scene, nullptr, {CanvasFilter::Overlay})) {
            FindCover(screen);
            DrawCanvases(CanvasFilter::Overlay, nullptr, ortho);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // A window's buffer swap waits for the finished picture; an offscreen screen has no
    // swap, and without a wait llvmpipe keeps every frame's buffers queued (hundreds of
    // megabytes a minute).
    if (offscreenScreen_) glFinish();
    // The counters move to last_ only here, so LastFrame never shows a half-counted frame.
    last_ = current_;
    current_ = {};
    screenDrawn_ = false;
    ++frame_;
}

namespace {
// The filter arrives as an int because CanvasFilter is private to GlRenderer. The numbers follow
// the enum's order: 0 is World, 1 is CameraCanvas and anything else is Overlay, so reordering the
// enum changes what is drawn.
bool RootWanted(const engine::Canvas& root, int filter, const engine::Camera* camera) {
    const engine::RenderMode mode = root.Mode();
    switch (filter) {
        case 0: return mode == engine::RenderMode::WorldSpace && camera && camera->DrawsLayer(root.gameObject().layer);
        case 1: return mode == engine::RenderMode::ScreenSpaceCamera && root.EventCamera() == camera;
        default: return mode == engine::RenderMode::ScreenSpaceOverlay;
    }
}

// Pixels one unit of a world canvas covers where its origin stands; 1 when it cannot tell.
float WorldPixelsPerUnit(const engine::Canvas& root, const engine::Camera& camera) {
    const engine::Transform& t = root.transform();
    const glm::vec3 a = camera.WorldToScreenPoint(t.TransformPoint(glm::vec3(0.0f)));
    const glm::vec3 b = camera.WorldToScreenPoint(t.TransformPoint(glm::vec3(1.0f, 0.0f, 0.0f)));
    const float d = glm::length(glm::vec2(b - a));
    return a.z > 0.0f && std::isfinite(d) && d > 1e-4f ? d : 1.0f;
}
}  // namespace

bool GlRenderer::CollectUi(engine::Scene& scene, const engine::Camera* camera, std::initializer_list<CanvasFilter> filters) {
    items_.clear();
    if (!painter_) return false;
    const engine::CanvasSystem* cs = scene.FindSystem<engine::CanvasSystem>();
    if (!cs) return false;
    // The root canvases are few; the walk below them is what costs.
    cs->RootCanvasesInDrawOrder(roots_);
    bool any = false;
    for (const engine::Canvas* root : roots_)
        for (CanvasFilter f : filters) any = any || RootWanted(*root, static_cast<int>(f), camera);
    if (!any) return false;
    // Afresh for every camera: the walk's pointers are only good until the scene changes.
    engine::UiDrawWalk::Collect(scene, items_);
    // The glyphs the items need are registered before the atlas is prepared, so that painting
    // finds them there.
    painter_->RequireGlyphs(items_);
    atlas_->Prepare();
    // Borrowed from the scene's CanvasSystem, so it is good only for drawing the items just
    // collected.
    uiMetrics_ = &cs->Metrics();
    return atlas_->Ok() && !items_.empty();
}

bool GlRenderer::ScreenCovered(engine::Scene& scene) {
    // The first screen camera of a frame does the walk and later ones reuse its answer.
    // coverFrame_ starts at the largest value, so frame 0 is not mistaken for already checked.
    if (coverFrame_ == frame_) return covered_;
    coverFrame_ = frame_;
    covered_ = false;
    if (CollectUi(scene, nullptr, {CanvasFilter::Overlay})) FindCover(engine::GetScreen(scene));
    return covered_;
}

void GlRenderer::FindCover(const engine::Screen& screen) {
    covered_ = false;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Searches from the last drawn item backwards, so the topmost cover is found and the most
    // items beneath it can be skipped.
    for (std::size_t i = items_.size(); i-- > 0;) {
        const engine::UiDrawItem& item = items_[i];
        // This test must precede the cast below, which treats the graphic as an Image without
        // checking.
        if (item.kind != engine::UiDrawKind::Image || item.mode != engine::RenderMode::ScreenSpaceOverlay) continue;
        if (item.color.a < 0.999f || item.clipped) continue;
        const auto& img = static_cast<const engine::Image&>(*item.graphic);
        const engine::Sprite* sprite = img.sprite;
        // A plain box: a sprite's shape or texture may leave corners or texels open.
        if (sprite && (sprite->texture || sprite->shape != engine::SpriteShape::Box)) continue;
        if (img.type == engine::ImageType::Filled && img.VisibleFill() < 1.0f) continue;
        const engine::Rect& r = item.screenRect;
        // Half a pixel of slack absorbs layout rounding. On a screen 720 wide, a panel from 0.4 to
        // 719.6 still counts, while one ending at 719.4 does not.
        if (r.x > 0.5f || r.y > 0.5f || r.x + r.width < w - 0.5f || r.y + r.height < h - 0.5f) continue;
        covered_ = true;
        coverIndex_ = i;
        return;
    }
}

void GlRenderer::DrawCanvases(CanvasFilter filter, const engine::Camera* camera, const glm::mat4& viewProj) {
    // Negates y before the canvas transform, because draw lists run downwards and canvases
    // upwards: a list point (10, 5) becomes (10, -5) in the canvas.
    const glm::mat4 flipY = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    ui_->Begin();
    // Overlay items under a cover never show.
    const std::size_t start = filter == CanvasFilter::Overlay && covered_ ? coverIndex_ : 0;
    // Takes one run of neighbouring items with the same canvas at a time, as each canvas has its
    // own transform and pixel scale. The collection was not filtered, so every run is tested
    // again.
    for (std::size_t begin = start; begin < items_.size();) {
        std::size_t end = begin + 1;
        while (end < items_.size() && items_[end].canvas == items_[begin].canvas) ++end;
        const engine::Canvas& root = *items_[begin].canvas;
        if (RootWanted(root, static_cast<int>(filter), camera)) {
            const float ppu = filter == CanvasFilter::World ? WorldPixelsPerUnit(root, *camera) : root.ScaleFactor();
            // One list serves all the canvases, so each is handed to the UI pass before the next
            // reset.
            list_->_ResetForNewFrame();
            painter_->Paint(*list_, &items_[begin], end - begin, ppu, *uiMetrics_, frame_, current_);
            ui_->Add(*list_, root.transform().LocalToWorld() * flipY);
        }
        begin = end;
    }
    ui_->Flush(viewProj, filter == CanvasFilter::World, filter != CanvasFilter::World, current_);
}

bool GlRenderer::ReadRenderTexture(const engine::RenderTexture& texture, std::vector<std::uint8_t>& rgba) const {
    const GLuint color = targets_->ColorTexture(texture);
    if (!color) return false;
    rgba.resize(static_cast<std::size_t>(texture.width) * texture.height * 4);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // The buffer holds four bytes per pixel with no padding between rows, and an alignment of 1
    // makes GL write it that way.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return true;
}

}  // namespace desktop
