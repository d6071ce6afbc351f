#pragma once
#include <epoxy/gl.h>
#include <imgui.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "desktop/gl/FrameStats.h"
#include "desktop/gl/GlProgram.h"

namespace desktop {

// Draws Dear ImGui draw lists with GL 3.3. Each list is carried by its own matrix
// into a shared space (the world, or screen pixels) on the CPU, so the lists of many
// canvases (every order bubble over the customers' heads) go up in one buffer and
// draw in as few calls as their textures and clips allow. Canvases that face the
// screen square on clip with the scissor box; the others (rotated, in perspective) test
// their clip rectangles per fragment in each list's own coordinates, which llvmpipe
// pays for on every pixel they cover.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Ok() const { return program_.Ok() && scissored_.Ok(); }
    void Begin();
    // `toSpace` takes the list's coordinates into the pass's space.
    void Add(const ImDrawList& list, const glm::mat4& toSpace);
    // Blends everything added over the bound framebuffer; `viewProj` takes the pass's
    // space to clip space. With `depthTest` the lists hide behind nearer shapes but
    // write no depth of their own. `squareOn`: every list added faces the screen square
    // on, so its clips are boxes on the screen.
    void Flush(const glm::mat4& viewProj, bool depthTest, bool squareOn, FrameStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 local;  // in the list's own coordinates, for the clip test
        glm::vec2 uv;
        ImU32 color;
    };
    struct Command {
        GLuint texture;
        ImVec4 clip;
        std::array<glm::vec3, 2> clipCorners;  // the clip's opposite corners in the pass's space
        bool clipped;                          // not the everything-clip of an unclipped item
        std::uint32_t first, count;
    };

    GlProgram program_;
    GlProgram scissored_;  // without the per-fragment clip test
    GLint uViewProj_ = -1, uClip_ = -1, uTexture_ = -1;
    GLint uScissoredViewProj_ = -1, uScissoredTexture_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
};

}  // namespace desktop
