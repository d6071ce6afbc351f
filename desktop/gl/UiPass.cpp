#include "desktop/gl/UiPass.h"

#include <imgui_internal.h>

#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstring>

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

const char* kFragment = R"(#version 330 core
in vec2 v_local;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_clip;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    if (v_local.x < u_clip.x || v_local.y < u_clip.y || v_local.x > u_clip.z || v_local.y > u_clip.w) discard;
    o_color = v_uv.x < 0.0 ? v_color : v_color * texture(u_texture, v_uv);
}
)";

const char* kScissoredFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_uv.x < 0.0 ? v_color : v_color * texture(u_texture, v_uv); }
)";

// Clips at least this far out clip nothing (UiPainter's stand-in for "no clip").
constexpr float kNoClip = 1e7f;
}  // namespace

UiPass::UiPass() : program_("ui", kVertex, kFragment), scissored_("ui scissored", kVertex, kScissoredFragment) {
    if (!Ok()) return;
    uViewProj_ = program_.Uniform("u_viewProj");
    uClip_ = program_.Uniform("u_clip");
    uTexture_ = program_.Uniform("u_texture");
    uScissoredViewProj_ = scissored_.Uniform("u_viewProj");
    uScissoredTexture_ = scissored_.Uniform("u_texture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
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

UiPass::~UiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

void UiPass::Begin() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void UiPass::Add(const ImDrawList& list, const glm::mat4& toSpace) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Plain fills read the atlas's white texel; marked, they skip the texture read, which
    // is most of what a fragment of a panel costs llvmpipe.
    const ImVec2 white = list._Data ? list._Data->TexUvWhitePixel : ImVec2(-2.0f, -2.0f);
    for (const ImDrawVert& v : list.VtxBuffer) {
        const glm::vec4 p = toSpace * glm::vec4(v.pos.x, v.pos.y, 0.0f, 1.0f);
        const bool plain = v.uv.x == white.x && v.uv.y == white.y;
        vertices_.push_back({glm::vec3(p), {v.pos.x, v.pos.y}, plain ? glm::vec2(-1.0f) : glm::vec2(v.uv.x, v.uv.y), v.col});
    }
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        const ImVec4& c = cmd.ClipRect;
        if (c.z <= c.x || c.w <= c.y) continue;
        const auto texture = static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId));
        const auto first = static_cast<std::uint32_t>(indices_.size());
        for (unsigned i = 0; i < cmd.ElemCount; ++i) indices_.push_back(base + cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + i]);
        Command* last = commands_.empty() ? nullptr : &commands_.back();
        if (last && last->texture == texture && std::memcmp(&last->clip, &c, sizeof c) == 0 && last->first + last->count == first) {
            last->count += cmd.ElemCount;
        } else {
            const bool clipped = c.x > -kNoClip || c.y > -kNoClip || c.z < kNoClip || c.w < kNoClip;
            const glm::vec4 lo = toSpace * glm::vec4(c.x, c.y, 0.0f, 1.0f), hi = toSpace * glm::vec4(c.z, c.w, 0.0f, 1.0f);
            commands_.push_back({texture, c, {glm::vec3(lo), glm::vec3(hi)}, clipped, first, cmd.ElemCount});
        }
    }
}

void UiPass::Flush(const glm::mat4& viewProj, bool depthTest, bool squareOn, FrameStats& stats) {
    if (!Ok() || commands_.empty()) return;
    if (squareOn) {
        glUseProgram(scissored_.Id());
        glUniformMatrix4fv(uScissoredViewProj_, 1, GL_FALSE, &viewProj[0][0]);
        glUniform1i(uScissoredTexture_, 0);
    } else {
        glUseProgram(program_.Id());
        glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &viewProj[0][0]);
        glUniform1i(uTexture_, 0);
    }
    // The scissor box the caller set (a camera's viewport) bounds every clip.
    GLint viewport[4] = {0, 0, 0, 0}, outer[4] = {0, 0, 0, 0};
    const bool outerOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (squareOn) {
        glGetIntegerv(GL_VIEWPORT, viewport);
        if (outerOn) glGetIntegerv(GL_SCISSOR_BOX, outer);
        else std::copy(viewport, viewport + 4, outer);
        glEnable(GL_SCISSOR_TEST);
    }
    const auto toPixels = [&](const glm::vec3& p) {
        const glm::vec4 c = viewProj * glm::vec4(p, 1.0f);
        const glm::vec2 ndc = c.w != 0.0f ? glm::vec2(c) / c.w : glm::vec2(0.0f);
        return glm::vec2(viewport[0] + (ndc.x * 0.5f + 0.5f) * viewport[2], viewport[1] + (ndc.y * 0.5f + 0.5f) * viewport[3]);
    };
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    stats.uiVertices += static_cast<int>(vertices_.size());
    stats.triangles += static_cast<long long>(indices_.size() / 3);
    for (const Command& cmd : commands_) {
        if (squareOn) {
            GLint x0 = outer[0], y0 = outer[1], x1 = outer[0] + outer[2], y1 = outer[1] + outer[3];
            if (cmd.clipped) {
                const glm::vec2 a = toPixels(cmd.clipCorners[0]), b = toPixels(cmd.clipCorners[1]);
                x0 = std::max(x0, static_cast<GLint>(std::lround(std::min(a.x, b.x))));
                y0 = std::max(y0, static_cast<GLint>(std::lround(std::min(a.y, b.y))));
                x1 = std::min(x1, static_cast<GLint>(std::lround(std::max(a.x, b.x))));
                y1 = std::min(y1, static_cast<GLint>(std::lround(std::max(a.y, b.y))));
            }
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glUniform4f(uClip_, cmd.clip.x, cmd.clip.y, cmd.clip.z, cmd.clip.w);
        }
        glBindTexture(GL_TEXTURE_2D, cmd.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.first) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (squareOn) {
        if (outerOn) glScissor(outer[0], outer[1], outer[2], outer[3]);
        else glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace desktop
