/*
 * Keeps GL framebuffers for render textures, keyed by the texture's address. Bind reuses a target
 * whose size and depth setting still match, and otherwise releases and rebuilds it, while
 * ColorTexture looks up the result for sampling. Bind leaves the viewport to its caller.
 */
#include "desktop/gl/RenderTargets.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace desktop {

namespace {
// Larger than any preview needs; a typo in the data must not ask for gigabytes.
constexpr int kMaxSize = 4096;
}  // namespace

// The GL context must still be current here.
RenderTargets::~RenderTargets() {
    for (auto& [key, t] : targets_) Release(t);
}

void RenderTargets::Release(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Zeroing the names makes a second Release harmless and tells Bind that nothing is built.
    t = {};
}

bool RenderTargets::Bind(const engine::RenderTexture& rt) {
    if (rt.width <= 0 || rt.height <= 0 || rt.width > kMaxSize || rt.height > kMaxSize) return false;
    // Adds an empty entry on first use; sizes refused above never get one.
    Target& t = targets_[&rt];
    const bool wantDepth = rt.depth > 0;
    // Depth is compared as wanted or not, so a change from 16 to 24 rebuilds nothing.
    if (t.fbo && t.width == rt.width && t.height == rt.height && t.hasDepth == wantDepth) {
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        return true;
    }
    Release(t);
    t.width = rt.width;
    t.height = rt.height;
    t.hasDepth = wantDepth;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (wantDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::Warning("[Render] render texture '" + rt.name + "' cannot be drawn into");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release(t);
        // Erasing ends the life of `t`, so Release has to come first. With no entry left,
        // ColorTexture gives 0 and the next Bind tries again.
        targets_.erase(&rt);
        return false;
    }
    // A fresh target starts clear, whatever the camera's clear flags.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    // glClear obeys the scissor test and the depth mask; either one left set could keep old
    // contents in the new target.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

GLuint RenderTargets::ColorTexture(const engine::RenderTexture& rt) const {
    // Uses find, since operator[] would add an entry for a texture never drawn into.
    auto it = targets_.find(&rt);
    return it == targets_.end() ? 0 : it->second.color;
}

}  // namespace desktop
