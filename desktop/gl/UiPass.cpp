#include "desktop/gl/UiPass.h"

#include <cstddef>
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
    o_color = v_color * texture(u_texture, v_uv);
}
)";
}  // namespace

UiPass::UiPass() : program_("ui", kVertex, kFragment) {
    if (!program_.Ok()) return;
    uViewProj_ = program_.Uniform("u_viewProj");
    uClip_ = program_.Uniform("u_clip");
    uTexture_ = program_.Uniform("u_texture");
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
    for (const ImDrawVert& v : list.VtxBuffer) {
        const glm::vec4 p = toSpace * glm::vec4(v.pos.x, v.pos.y, 0.0f, 1.0f);
        vertices_.push_back({glm::vec3(p), {v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, v.col});
    }
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        const ImVec4& c = cmd.ClipRect;
        if (c.z <= c.x || c.w <= c.y) continue;
        const auto texture = static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId));
        const auto first = static_cast<std::uint32_t>(indices_.size());
        for (unsigned i = 0; i < cmd.ElemCount; ++i) indices_.push_back(base + cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + i]);
        Command* last = commands_.empty() ? nullptr : &commands_.back();
        if (last && last->texture == texture && std::memcmp(&last->clip, &c, sizeof c) == 0 && last->first + last->count == first)
            last->count += cmd.ElemCount;
        else
            commands_.push_back({texture, c, first, cmd.ElemCount});
    }
}

void UiPass::Flush(const glm::mat4& viewProj, bool depthTest, FrameStats& stats) {
    if (!Ok() || commands_.empty()) return;
    glUseProgram(program_.Id());
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glUniform1i(uTexture_, 0);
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
        glUniform4f(uClip_, cmd.clip.x, cmd.clip.y, cmd.clip.z, cmd.clip.w);
        glBindTexture(GL_TEXTURE_2D, cmd.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.first) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace desktop
