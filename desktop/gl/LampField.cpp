#include "desktop/gl/LampField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace desktop {

LampField::~LampField() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool LampField::SamePlaces(const std::vector<Lamp>& a, const std::vector<Lamp>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].forward != b[i].forward || a[i].range != b[i].range ||
            a[i].cosOuter != b[i].cosOuter)
            return false;
    return true;
}

bool LampField::OneTint(const std::vector<Lamp>& now, const std::vector<Lamp>& built, glm::vec3& tint) {
    // A channel no built lamp had cannot be scaled into being.
    static constexpr float kDark = 1e-4f, kSame = 1e-3f;
    bool known[3] = {false, false, false};
    for (std::size_t i = 0; i < now.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const float was = built[i].color[c], is = now[i].color[c];
            if (was <= kDark) {
                if (is > kDark) return false;
                continue;
            }
            const float t = is / was;
            if (!known[c]) {
                tint[c] = t;
                known[c] = true;
            } else if (std::abs(t - tint[c]) > kSame * std::max(1.0f, tint[c])) {
                return false;
            }
        }
    for (int c = 0; c < 3; ++c)
        if (!known[c]) tint[c] = 0.0f;
    return true;
}

bool LampField::Update(const std::vector<const engine::Light*>& lights, std::uint64_t frame) {
    lamps_.clear();
    for (const engine::Light* l : lights) {
        const glm::vec3 color = glm::vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        if (color.r <= 0.0f && color.g <= 0.0f && color.b <= 0.0f) continue;
        const bool spot = l->type == engine::LightType::Spot;
        const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
        lamps_.push_back({l->transform().Position(), l->transform().Forward(), color, l->range, spot ? std::cos(half) : -1.0f});
    }
    if (lamps_.empty()) return false;
    if (everBuilt_ && SamePlaces(lamps_, built_)) {
        if (lamps_ == built_) return true;
        glm::vec3 tint(1.0f);
        if (OneTint(lamps_, built_, tint)) {
            gain_ = builtGain_ * tint;
            return true;
        }
        if (frame < builtFrame_ + kColourFrames) return true;
    }
    Build();
    built_ = lamps_;
    builtFrame_ = frame;
    everBuilt_ = true;
    return true;
}

void LampField::Build() {
    // The box every lamp's reach fits in, a texel of darkness around it, so that reads
    // beyond its edge (clamped to the edge) find no light.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Lamp& l : lamps_) {
        lo = glm::min(lo, l.position - glm::vec3(l.range));
        hi = glm::max(hi, l.position + glm::vec3(l.range));
    }
    step_ = {kStep, kStepUp, kStep};
    const glm::ivec3 most{kMaxAcross, kMaxUp, kMaxAcross};
    for (int a = 0; a < 3; ++a) {
        const float extent = hi[a] - lo[a] + 4.0f * step_[a];
        if (extent / step_[a] > static_cast<float>(most[a] - 1)) step_[a] = extent / static_cast<float>(most[a] - 1);
    }
    origin_ = lo - step_;
    // Slice centres on whole multiples of the step up: a floor at a whole height reads
    // the light at that height, not half a slice above or below it.
    origin_.y = (std::floor(lo.y / step_.y) - 1.5f) * step_.y;
    const glm::ivec3 size = glm::ivec3(glm::ceil((hi + step_ - origin_) / step_)) + 1;
    // Across: 0..1 over the box; up: the slice's number, a slice's centre a whole one.
    scale_ = 1.0f / (glm::vec3(size) * step_);
    scale_.y = 1.0f / step_.y;
    readOrigin_ = origin_;
    readOrigin_.y += 0.5f * step_.y;
    size_ = size;
    texels_.assign(static_cast<std::size_t>(size.x) * size.y * size.z * 3, 0.0f);

    for (const Lamp& l : lamps_) {
        const float inverseRange2 = 1.0f / (l.range * l.range);
        const bool spot = l.cosOuter > -1.0f;
        // The cone's edge softens over its outer two fifths: a lamp's pool fades out
        // rather than ending in a ring.
        const float cosInner = spot ? std::cos(std::acos(l.cosOuter) * 0.6f) : -1.0f;
        const float edge = 1.0f / std::max(cosInner - l.cosOuter, 1e-4f);
        const glm::ivec3 from = glm::max(glm::ivec3(glm::floor((l.position - glm::vec3(l.range) - origin_) / step_)), glm::ivec3(0));
        const glm::ivec3 to = glm::min(glm::ivec3(glm::ceil((l.position + glm::vec3(l.range) - origin_) / step_)), size - 1);
        for (int z = from.z; z <= to.z; ++z)
            for (int y = from.y; y <= to.y; ++y) {
                const float dz = origin_.z + (static_cast<float>(z) + 0.5f) * step_.z - l.position.z;
                const float dy = origin_.y + (static_cast<float>(y) + 0.5f) * step_.y - l.position.y;
                const float across2 = (dz * dz + dy * dy) * inverseRange2;
                if (across2 >= 1.0f) continue;
                float* row = &texels_[((static_cast<std::size_t>(z) * size.y + y) * size.x) * 3];
                for (int x = from.x; x <= to.x; ++x) {
                    const float dx = origin_.x + (static_cast<float>(x) + 0.5f) * step_.x - l.position.x;
                    const float q = across2 + dx * dx * inverseRange2;
                    if (q >= 1.0f) continue;
                    float falloff = (1.0f - q) * (1.0f - q);
                    if (spot) {
                        const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
                        const float c = len > 1e-4f ? (dx * l.forward.x + dy * l.forward.y + dz * l.forward.z) / len : 1.0f;
                        const float t = std::clamp((c - l.cosOuter) * edge, 0.0f, 1.0f);
                        falloff *= t * t * (3.0f - 2.0f * t);
                    }
                    float* px = row + static_cast<std::size_t>(x) * 3;
                    px[0] += l.color.r * falloff;
                    px[1] += l.color.g * falloff;
                    px[2] += l.color.b * falloff;
                }
            }
    }
    // Eight bits span the light up to the brightest texel or kBrightest, whichever is
    // less: a texel brighter than that keeps its hue at kBrightest, where the shader's
    // shoulder has bent a lit surface near its top anyway, and every step below it stays
    // under one level of the picture.
    float brightest = 0.0f;
    for (float v : texels_) brightest = std::max(brightest, v);
    builtGain_ = glm::vec3(std::min(brightest, kBrightest));
    gain_ = builtGain_;
    Upload();
    ++builds_;
}

void LampField::Upload() {
    // Eight bits a channel over 0..gain: llvmpipe filters bytes far faster than halves.
    // One layer a slice across, x by z, the slices up the y axis: the shader reads the
    // nearest slice, filtered in it (four texels, not a 3D read's eight).
    const glm::vec3 toByte = 255.0f / glm::max(builtGain_, glm::vec3(1e-6f));
    bytes_.resize(texels_.size() / 3 * 4);
    for (int y = 0; y < size_.y; ++y)
        for (int z = 0; z < size_.z; ++z)
            for (int x = 0; x < size_.x; ++x) {
                const float* px = &texels_[((static_cast<std::size_t>(z) * size_.y + y) * size_.x + x) * 3];
                std::uint8_t* out = &bytes_[((static_cast<std::size_t>(y) * size_.z + z) * size_.x + x) * 4];
                const float over = std::max({px[0], px[1], px[2]}) * toByte.x / 255.0f;
                const float keepHue = over > 1.0f ? 1.0f / over : 1.0f;
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint8_t>(std::min(255L, std::lround(px[c] * keepHue * toByte[c])));
                out[3] = 255;
            }
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (size_ != uploaded_) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size_.x, size_.z, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes_.data());
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        uploaded_ = size_;
    } else {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, size_.x, size_.z, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes_.data());
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

glm::vec3 LampField::At(const glm::vec3& world) const {
    if (texels_.empty()) return glm::vec3(0.0f);
    const glm::ivec3 i = glm::clamp(glm::ivec3(glm::floor((world - origin_) / step_)), glm::ivec3(0), size_ - 1);
    const float* px = &texels_[((static_cast<std::size_t>(i.z) * size_.y + i.y) * size_.x + i.x) * 3];
    return glm::vec3(px[0], px[1], px[2]) * (gain_ / glm::max(builtGain_, glm::vec3(1e-6f)));
}

}  // namespace desktop
