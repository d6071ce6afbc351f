/*
 * Keeps a list of named, typed parameters and eases floats toward their targets. The setters go
 * through Use, which finds the name, adds it if missing, or returns null on a kind mismatch so
 * that the set does nothing. The getters go through Find and add nothing. A damped SetFloat keeps
 * its velocity in the parameter, so repeated calls continue one motion across frames.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator)

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // With no time passed, neither the value nor the velocity changes.
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    // Critically damped spring with the usual polynomial stand-in for exp(-omega dt).
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // From 0 at rest toward 1 with smoothTime 0.2 and deltaTime 0.02: omega is 10, x is 0.2 and
    // decay about 0.819, so out is 1 - 1.2 * 0.819, about 0.017.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target: a long frame must not overshoot.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // A kept velocity would carry the next step past the target.
        velocity = 0.0f;
    }
    return out;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

Animator::Parameter* Animator::Use(std::string_view name, ParameterKind kind) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            if (p.kind == kind) return &p;
            Log::Warning("[Animator] " + gameObject().name + ": parameter \"" + std::string(name) +
                         "\" has another type; the set is ignored");
            return nullptr;
        }
    // The returned pointer holds only until the next parameter is added, since growth can move the
    // elements.
    parameters_.push_back({std::string(name), kind});
    return &parameters_.back();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Use(name, ParameterKind::Float)) {
        p->floatValue = value;
        // A direct set ends any damped motion, so the next damped call starts from rest.
        p->velocity = 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (dampTime <= 0.0f) {
        SetFloat(name, value);
        return;
    }
    if (Parameter* p = Use(name, ParameterKind::Float)) p->floatValue = SmoothDamp(p->floatValue, value, p->velocity, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == ParameterKind::Float ? p->floatValue : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Use(name, ParameterKind::Bool)) p->boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && (p->kind == ParameterKind::Bool || p->kind == ParameterKind::Trigger) && p->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Use(name, ParameterKind::Int)) p->intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == ParameterKind::Int ? p->intValue : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Use(name, ParameterKind::Trigger)) p->boolValue = true;
}

// Resetting a name that was never set creates it, so HasParameter is true afterwards.
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Use(name, ParameterKind::Trigger)) p->boolValue = false;
}

}  // namespace engine
