#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The parameter set of an animation controller: named floats, bools, ints and
// triggers that game code writes and the (future) pose evaluation reads. A parameter
// that was never set reads 0 / false and is created by its first set. A name keeps
// the kind it was created with; a set of another kind is refused with a warning.
class Animator : public Component {
    ENGINE_COMPONENT(Animator, Component)
public:
    static void Declare(FieldList<Animator>& f) {
        f.Field("controller", &Animator::controller).Field("avatar", &Animator::avatar).Field("speed", &Animator::speed);
    }

    std::string controller;  // asset name of the controller, empty for none
    std::string avatar;
    float speed = 1.0f;      // playback speed

    enum class ParameterKind { Float, Bool, Int, Trigger };

    void SetFloat(std::string_view name, float value);
    // Moves the float toward `value` as a critically damped spring that takes about
    // `dampTime` seconds to close most of the gap, over `deltaTime`. Call it every frame
    // with the frame time; a damp time of 0 or less sets the value at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Set until reset; nothing consumes it without a state machine.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    int ParameterCount() const { return static_cast<int>(parameters_.size()); }

private:
    struct Parameter {
        std::string name;
        ParameterKind kind;
        float floatValue = 0.0f;
        float velocity = 0.0f;  // of the damped float
        int intValue = 0;
        bool boolValue = false;
    };
    const Parameter* Find(std::string_view name) const;
    // The parameter, created with `kind` when missing; null when it has another kind.
    Parameter* Use(std::string_view name, ParameterKind kind);

    // Few per animator, looked up by name without building strings.
    std::vector<Parameter> parameters_;
};

// One step of the critically damped approach of `current` toward `target` (the
// animator's damping; `velocity` is carried between steps).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
