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
//
// Triangles are drawn by what they need: glyphs and pictures read their texture and
// blend; plain fills read no texture (llvmpipe runs both sides of a choice, so a shader
// that could read one reads it for every pixel), and plain fills that are opaque
// overwrite without blending. Panels are mostly plain boxes, a screen of them several
// times over.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Ok() const;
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
    // What a run of triangles needs.
    enum Kind { kTextured, kPlain, kOpaque };
    struct Command {
        GLuint texture;
        ImVec4 clip;
        std::array<glm::vec3, 2> clipCorners;  // the clip's opposite corners in the pass's space
        bool clipped;                          // not the everything-clip of an unclipped item
        Kind kind;
        std::uint32_t first, count;
    };
    struct Program {
        GlProgram program;
        GLint viewProj = -1, clip = -1, texture = -1;
    };
    // [clip test per fragment or scissored][kind]; opaque and plain share a program.
    Program& ProgramFor(bool scissored, Kind kind) { return programs_[scissored][kind == kTextured ? 0 : 1]; }
    void AddRun(GLuint texture, const ImVec4& clip, const glm::mat4& toSpace, Kind kind, std::uint32_t first, std::uint32_t count);

    Program programs_[2][2];
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
};

}  // namespace desktop
