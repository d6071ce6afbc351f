#pragma once
// Runs the scene's timed routines and delayed calls at FrameStep::Routines.
//
// When things happen. "Frame F" is the frame whose Tick advanced FrameCount() to F;
// work done between two ticks belongs to the earlier frame.
// - StartRoutine runs the routine at once, inside the call, up to its first wait.
// - NextFrame resumes in the routine step of the first frame after the one in which
//   the wait began, never in the same frame.
// - WaitForSeconds(t): from the first frame after the one in which the wait began, each
//   routine step adds the frame's DeltaTime() to a float sum that starts at 0; the
//   routine resumes in the step where sum >= t. So t <= 0 waits one frame, and a time
//   scale of 0 holds it. WaitForSecondsRealtime does the same with UnscaledDeltaTime()
//   (frame time, not the wall clock, so headless runs repeat).
// - A polled wait (WaitUntil, an operation with IsDone()) that is already done when
//   awaited does not suspend; otherwise it is checked in every routine step from then
//   on, and the routine resumes in the first step that finds it done.
// - Awaiting a Routine runs it at once; when it ends the parent goes on in the same call.
// - Each step goes through the routines in start order: one whose owner is destroyed,
//   disabled or on a hidden object is stopped, one whose wait is over is resumed. Then
//   it runs the delayed calls that are due, in the order they were made. (The owner is
//   looked at here too; the scene also stops them at once when the owner is disabled,
//   hidden or destroyed.)
// - Stopping destroys the coroutine frames (the routine's and any it awaits) inside the
//   stop call. A routine that is itself running when stopped (it stopped itself, or a
//   routine it started did) runs on to its next wait and is destroyed there.
// - Invoke(owner, name, delay, fn): fn runs once, in the routine step where the sum of
//   DeltaTime() since the frame it was made in reaches delay (same rule as
//   WaitForSeconds). Delayed calls go on while the owner is hidden or disabled and are
//   dropped when it is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/routine/Routine.h"

namespace engine {

class FrameTime;

class RoutineSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::Routines;

    explicit RoutineSystem(Scene& scene);
    ~RoutineSystem() override;
    RoutineSystem(const RoutineSystem&) = delete;
    RoutineSystem& operator=(const RoutineSystem&) = delete;

    void Step(Scene& scene) override;
    void OnSceneUnload(Scene& scene) override;
    // Routines stop the moment their owner is disabled, hidden or destroyed, while the
    // owner's memory is still there for their frames' destructors.
    void OnComponentDeactivated(Component& c) override;
    void OnComponentDestroyed(Component& c) override;

    // Runs the routine up to its first wait. An owner that is not active and enabled
    // gets a warning and an empty handle, and the routine never runs.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine if `owner` started it and it still runs.
    void Stop(Component& owner, RoutineHandle handle);
    void StopAll(Component& owner);
    // True while the routine can still resume: not finished, not stopped, owner active.
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void Invoke(Component& owner, std::string_view name, float delaySeconds, std::function<void()> call);
    void CancelInvoke(Component& owner, std::string_view name);
    void CancelInvoke(Component& owner);
    bool IsInvoking(Component& owner, std::string_view name) const;
    bool IsInvoking(Component& owner) const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Component> owner;
        std::uint64_t ownerKey = 0;
        Routine::Handle root;
        detail::RoutineState state;
        float elapsed = 0.0f;
        std::int64_t sinceFrame = 0;
        bool running = false;
        bool stopRequested = false;
        bool dead = false;
    };
    struct Invocation {
        Ref<Component> owner;
        std::uint64_t ownerKey = 0;
        std::string name;
        float delay = 0.0f;
        float elapsed = 0.0f;
        std::int64_t sinceFrame = 0;
        std::function<void()> call;
        bool pending = true;
    };

    Entry* FindLive(RoutineHandle handle) const;
    bool OwnerActive(const Entry& e) const;
    bool IsDue(Entry& e, std::int64_t frame, float dt, float unscaledDt) const;
    void Run(Entry& e);
    void Kill(Entry& e);
    void DestroyFrame(Entry& e);
    void RunDueInvokes(std::int64_t frame, float dt);
    void StopEverything();

    const FrameTime& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Invocation> invocations_;
    std::uint64_t nextId_ = 1;
};

// Short ways through the owner's scene.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(Component& owner, RoutineHandle handle);
void StopAllRoutines(Component& owner);
bool IsRoutineRunning(Component& owner, RoutineHandle handle);

void Invoke(Component& owner, std::string_view name, float delaySeconds, std::function<void()> call);
void CancelInvoke(Component& owner, std::string_view name);
void CancelInvoke(Component& owner);
bool IsInvoking(Component& owner, std::string_view name);
bool IsInvoking(Component& owner);

}  // namespace engine
