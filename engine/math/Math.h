#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The engine's conventions: Y is up, +Z is forward, +X is right; angles in degrees.
// Euler angles apply Z first, then X, then Y (yaw outermost), so a yaw of 90 turns
// forward (+Z) to the right (+X).
namespace engine::math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline const glm::vec3 kRight{1.0f, 0.0f, 0.0f};

glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// Angles in [0, 360).
glm::vec3 ToEuler(const glm::quat& q);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
float Angle(const glm::quat& a, const glm::quat& b);

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
// v wrapped into [0, length).
float Repeat(float v, float length);
float DeltaAngle(float current, float target);

}  // namespace engine::math
