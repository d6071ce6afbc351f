/*
 * Gathers ImGui triangles into one vertex and one index array, cuts them into commands by texture,
 * clip and kind, and draws those in the order they were added. Calls go Begin, then Add for each
 * list, then Flush, which uploads both arrays and leaves them filled until the next Begin. Add
 * gives each triangle a kind, which later picks the shader program and whether blending is on.
 * Flush clips by scissor box or by a shader test, one way for the whole flush.
 */
#include "desktop/gl/UiPass.h"

#include <imgui_internal.h>

#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace desktop {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_local;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_local = a_local;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// The clip test per fragment and the texture read are fixed when the program is built.
const char* kFragment = R"(#version 330 core
#define CLIP_TEST @CLIP@
#define TEXTURED @TEXTURED@
in vec2 v_local;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_clip;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
#if CLIP_TEST
    if (v_local.x < u_clip.x || v_local.y < u_clip.y || v_local.x > u_clip.z || v_local.y > u_clip.w) discard;
#endif
#if TEXTURED
    o_color = v_color * texture(u_texture, v_uv);
#else
    o_color = v_color;
#endif
}
)";

// Both markers must stay in kFragment, spelled as here: find returns npos for a missing one and
// replace would throw. The counts 6 and 10 are the markers' lengths.
std::string FragmentSource(bool clipTest, bool textured) {
    std::string s = kFragment;
    s.replace(s.find("@CLIP@"), 6, clipTest ? "1" : "0");
    s.replace(s.find("@TEXTURED@"), 10, textured ? "1" : "0");
    return s;
}

// Clips at least this far out clip nothing (UiPainter's stand-in for "no clip").
constexpr float kNoClip = 1e7f;
}  // namespace

// Builds the program variants first and creates no buffers if one fails, leaving their names at 0
// for the destructor to skip.
UiPass::UiPass() {
    for (int scissored = 0; scissored < 2; ++scissored)
        for (int textured = 0; textured < 2; ++textured) {
            // Index 0 is the textured program, as ProgramFor expects.
            Program& p = programs_[scissored][textured ? 0 : 1];
            p.program = GlProgram("ui", kVertex, FragmentSource(!scissored, textured).c_str());
            p.viewProj = p.program.Uniform("u_viewProj");
            p.clip = p.program.Uniform("u_clip");
            p.texture = p.program.Uniform("u_texture");
        }
    if (!Ok()) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array records the element buffer and each attribute's source buffer, so it must
    // be bound before them.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, local)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(16384);
    indices_.reserve(32768);
    commands_.reserve(64);
}

bool UiPass::Ok() const {
    for (const auto& row : programs_)
        for (const Program& p : row)
            if (!p.program.Ok()) return false;
    return true;
}

UiPass::~UiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

// Clearing keeps the vectors' capacity, so a frame no larger than earlier ones allocates nothing.
void UiPass::Begin() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void UiPass::Add(const ImDrawList& list, const glm::mat4& toSpace) {
    // A list's indices count from its own vertices; base shifts them behind those already
    // gathered. With 100 vertices present, index 3 becomes 103, plus the command's VtxOffset.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const ImDrawVert& v : list.VtxBuffer) {
        const glm::vec4 p = toSpace * glm::vec4(v.pos.x, v.pos.y, 0.0f, 1.0f);
        vertices_.push_back({glm::vec3(p), {v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, v.col});
    }
    // Plain fills read the atlas's white texel: they go to the program that reads none.
    const glm::vec2 white = list._Data ? glm::vec2(list._Data->TexUvWhitePixel.x, list._Data->TexUvWhitePixel.y) : glm::vec2(-1.0f);
    // One corner off the white texel makes a triangle textured. Without shared data, white is (-1,
    // -1), which ordinary texture coordinates don't equal.
    const auto kindOf = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vertex& va = vertices_[a];
        const Vertex& vb = vertices_[b];
        const Vertex& vc = vertices_[c];
        if (va.uv != white || vb.uv != white || vc.uv != white) return kTextured;
        // A smoothed edge's outer vertices are see-through.
        const ImU32 alpha = va.color & vb.color & vc.color & IM_COL32_A_MASK;
        // The AND equals the full mask only if all three alphas are 255: 255 & 255 & 0 gives 0,
        // hence plain.
        return alpha == IM_COL32_A_MASK ? kOpaque : kPlain;
    };
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        const ImVec4& c = cmd.ClipRect;
        if (c.z <= c.x || c.w <= c.y) continue;
        const auto texture = static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId));
        auto runStart = static_cast<std::uint32_t>(indices_.size());
        // This starting value is never compared: the i > 0 test below keeps the first triangle
        // from closing an empty run.
        Kind runKind = kTextured;
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            const ImDrawIdx* idx = &list.IdxBuffer[cmd.IdxOffset + i];
            const std::uint32_t a = base + cmd.VtxOffset + idx[0], b = base + cmd.VtxOffset + idx[1], d = base + cmd.VtxOffset + idx[2];
            const Kind kind = kindOf(a, b, d);
            const auto at = static_cast<std::uint32_t>(indices_.size());
            // A change of kind closes the run before this triangle's indices go in. Textured,
            // textured, plain from index 0 gives a run of 6 at 0 and a new start at 6.
            if (i > 0 && kind != runKind) {
                AddRun(texture, c, toSpace, runKind, runStart, at - runStart);
                runStart = at;
            }
            runKind = kind;
            indices_.insert(indices_.end(), {a, b, d});
        }
        const auto end = static_cast<std::uint32_t>(indices_.size());
        if (end > runStart) AddRun(texture, c, toSpace, runKind, runStart, end - runStart);
    }
}

void UiPass::AddRun(GLuint texture, const ImVec4& c, const glm::mat4& toSpace, Kind kind, std::uint32_t first, std::uint32_t count) {
    Command* last = commands_.empty() ? nullptr : &commands_.back();
    // The last command grows only if this run starts where it ends: first 0, count 6 can take a
    // run at 6. Trying no earlier command keeps the draw order, which blending depends on.
    if (last && last->kind == kind && last->texture == texture && std::memcmp(&last->clip, &c, sizeof c) == 0 &&
        last->first + last->count == first) {
        last->count += count;
        return;
    }
    // One side nearer than kNoClip counts as clipped. With all sides at exactly -1e7 and 1e7 the
    // scissor path ignores the clip.
    const bool clipped = c.x > -kNoClip || c.y > -kNoClip || c.z < kNoClip || c.w < kNoClip;
    const glm::vec4 lo = toSpace * glm::vec4(c.x, c.y, 0.0f, 1.0f), hi = toSpace * glm::vec4(c.z, c.w, 0.0f, 1.0f);
    commands_.push_back({texture, c, {glm::vec3(lo), glm::vec3(hi)}, clipped, kind, first, count});
}

void UiPass::Flush(const glm::mat4& viewProj, bool depthTest, bool squareOn, FrameStats& stats) {
    if (!Ok() || commands_.empty()) return;
    // Only the programs of this flush's clipping draw.
    for (const Program& p : programs_[squareOn]) {
        glUseProgram(p.program.Id());
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
        glUniform1i(p.texture, 0);
    }
    // The scissor box the caller set (a camera's viewport) bounds every clip.
    GLint viewport[4] = {0, 0, 0, 0}, outer[4] = {0, 0, 0, 0};
    const bool outerOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // The viewport is read only here, so toPixels gives real pixels only when squareOn is true.
    if (squareOn) {
        glGetIntegerv(GL_VIEWPORT, viewport);
        if (outerOn) glGetIntegerv(GL_SCISSOR_BOX, outer);
        else std::copy(viewport, viewport + 4, outer);
        glEnable(GL_SCISSOR_TEST);
    }
    // Maps -1..1 onto the viewport: at offset 0 and width 800, ndc.x 0.5 gives 600. A zero w
    // yields the viewport's centre instead of a division by zero.
    const auto toPixels = [&](const glm::vec3& p) {
        const glm::vec4 c = viewProj * glm::vec4(p, 1.0f);
        const glm::vec2 ndc = c.w != 0.0f ? glm::vec2(c) / c.w : glm::vec2(0.0f);
        return glm::vec2(viewport[0] + (ndc.x * 0.5f + 0.5f) * viewport[2], viewport[1] + (ndc.y * 0.5f + 0.5f) * viewport[3]);
    };
    glActiveTexture(GL_TEXTURE0);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha accumulates coverage instead of being weighted by itself: 0.5 over 0.5 gives 0.5 + 0.5
    // * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replaces the storage under the same buffer name, so the attribute pointers set in the
    // constructor still hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    stats.uiVertices += static_cast<int>(vertices_.size());
    stats.triangles += static_cast<long long>(indices_.size() / 3);
    // Null and -1 match no program or blend state, so the first command sets both.
    const Program* bound = nullptr;
    int blending = -1;
    for (const Command& cmd : commands_) {
        const Program& p = ProgramFor(squareOn, cmd.kind);
        if (&p != bound) {
            glUseProgram(p.program.Id());
            bound = &p;
        }
        // An opaque fill writes what blending would: its colour, alpha 1.
        const int blend = cmd.kind != kOpaque;
        if (blend != blending) {
            if (blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending = blend;
        }
        if (squareOn) {
            GLint x0 = outer[0], y0 = outer[1], x1 = outer[0] + outer[2], y1 = outer[1] + outer[3];
            if (cmd.clipped) {
                const glm::vec2 a = toPixels(cmd.clipCorners[0]), b = toPixels(cmd.clipCorners[1]);
                // The corners may land in either order, since ImGui's y runs down and GL's up; min
                // and max sort them. An outer x range of 0 to 800 and a clip of 700 to 900 leave
                // 700 to 800.
                x0 = std::max(x0, static_cast<GLint>(std::lround(std::min(a.x, b.x))));
                y0 = std::max(y0, static_cast<GLint>(std::lround(std::min(a.y, b.y))));
                x1 = std::min(x1, static_cast<GLint>(std::lround(std::max(a.x, b.x))));
                y1 = std::min(y1, static_cast<GLint>(std::lround(std::max(a.y, b.y))));
            }
            // An empty overlap shows nothing, and glScissor rejects negative sizes.
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glUniform4f(p.clip, cmd.clip.x, cmd.clip.y, cmd.clip.z, cmd.clip.w);
        }
        if (cmd.kind == kTextured) glBindTexture(GL_TEXTURE_2D, cmd.texture);
        // With an element buffer bound, the last argument is a byte offset: first 6 gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.first) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    // Depth writes go back on because clearing the depth buffer obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (squareOn) {
        // Gives back the caller's box, or turns off the test that was enabled above.
        if (outerOn) glScissor(outer[0], outer[1], outer[2], outer[3]);
        else glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace desktop
