/*
 * Rotation, stepping and scalar helpers on top of glm that speak degrees and convert to radians
 * around the trigonometry. Euler and ToEuler form a pair and must keep the same axis order, while
 * RotateTowards measures the turn with Angle and makes it with Slerp. The functions share no
 * state.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

namespace {
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -1e-8 rounds to exactly 360 after the addition, so this brings it
    // back to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

glm::vec3 ToEuler(const glm::quat& qIn) {
    // Inverse of Y * X * Z: read the rotation matrix, with the X angle from its (2,1) term.
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    // Rounding can push the term just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Column 2 is (sinY cosX, -sinX, cosY cosX); as X nears 90 or -90, cosX vanishes and both
    // atan2 calls would work on noise.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the remaining turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: any right vector perpendicular to f will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
        r = glm::cross(f, r);
        r = glm::cross(r, f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    // Columns are right, up, forward, so the matrix carries +Z onto f.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding out of acos. A dot of
    // 0.7071 gives 2 * 45 = 90 degrees.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below away from zero. With 90 degrees to go and maxDegrees 30, t is
    // 1/3.
    if (angle <= 1e-4f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    glm::vec3 d = target - current;
    float dist = glm::length(d);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float Repeat(float v, float length) { return std::clamp(v - std::floor(v / length) * length, 0.0f, length); }
float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 repeats to 20, the short way round; results lie in (-180,
    // 180].
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace engine::math
