#pragma once
// Timed routines as C++20 coroutines. A function returning `engine::Routine` may
// co_await, and nothing else:
//   co_await NextFrame{};                  resumes in the next frame's routine step
//   co_await WaitForSeconds(t);            t seconds of scaled time
//   co_await WaitForSecondsRealtime(t);    t seconds of unscaled frame time
//   co_await WaitUntil(predicate);         the first routine step the predicate is true
//   co_await operation;                    anything with IsDone() (or a pointer to one)
//   co_await OtherRoutine(...);            runs it at once, resumes when it has finished
// Start one with StartRoutine (engine/routine/RoutineSystem.h); the exact timing
// rules are written there. Parameters are copied into the routine's frame, a lambda's
// captures are not: a lambda routine takes what it needs as parameters. A member
// routine may use `this`: it is never resumed once its owner is gone.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Identifies one started routine; an empty handle (id 0) names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

struct NextFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// An asynchronous operation a routine can wait for: `op.IsDone()` or `op->IsDone()`.
template <class T>
concept PolledOperation = requires(const T& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
} || requires(const T& op) {
    { op->IsDone() } -> std::convertible_to<bool>;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Poll };

// What the innermost running frame of one started routine waits for. Owned by the
// RoutineSystem; every frame of a nested chain points at the same one.
struct RoutineState {
    std::coroutine_handle<> leaf;  // resumed when the wait is over
    WaitKind wait = WaitKind::None;
    float seconds = 0.0f;
    bool (*poll)(const void*) = nullptr;
    const void* pollContext = nullptr;  // the awaiter, alive in the frame while suspended
    bool finished = false;
};

template <class T>
bool IsDoneOf(const T& op) {
    if constexpr (requires { op.IsDone(); }) return static_cast<bool>(op.IsDone());
    else return op != nullptr && static_cast<bool>(op->IsDone());
}

struct TimedAwaiter;
struct PredicateAwaiter;
struct NestedAwaiter;
struct FinalAwaiter;
template <class Op>
struct OperationAwaiter;
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Get() const { return handle_; }
    // Hands the frame over to the system, which destroys it from then on.
    Handle Release() { return std::exchange(handle_, {}); }

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the parent awaiting this routine, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Lazy: nothing runs until StartRoutine (or an awaiting parent) resumes it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();

        detail::TimedAwaiter await_transform(NextFrame) noexcept;
        detail::TimedAwaiter await_transform(WaitForSeconds w) noexcept;
        detail::TimedAwaiter await_transform(WaitForSecondsRealtime w) noexcept;
        detail::PredicateAwaiter await_transform(WaitUntil w) noexcept;
        detail::NestedAwaiter await_transform(Routine&& child) noexcept;
        template <class Op>
            requires PolledOperation<std::remove_cvref_t<Op>>
        detail::OperationAwaiter<Op> await_transform(Op&& op) noexcept;
    };

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {

using RoutineFrame = Routine::Handle;

inline void BeginWait(RoutineFrame h, WaitKind kind) {
    RoutineState& s = *h.promise().state;
    s.leaf = h;
    s.wait = kind;
}

struct TimedAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame h) const noexcept {
        BeginWait(h, kind);
        h.promise().state->seconds = seconds;
    }
    void await_resume() const noexcept {}
};

template <class Op>
struct OperationAwaiter {
    Op op;  // a reference for lvalues, a value (or pointer) for temporaries
    static bool Poll(const void* self) { return IsDoneOf(static_cast<const OperationAwaiter*>(self)->op); }
    bool await_ready() const { return IsDoneOf(op); }
    void await_suspend(RoutineFrame h) const noexcept {
        BeginWait(h, WaitKind::Poll);
        h.promise().state->poll = &Poll;
        h.promise().state->pollContext = this;
    }
    void await_resume() const noexcept {}
};

struct PredicateAwaiter {
    std::function<bool()> predicate;
    static bool Poll(const void* self) {
        auto* a = static_cast<const PredicateAwaiter*>(self);
        return !a->predicate || a->predicate();
    }
    bool await_ready() const { return Poll(this); }
    void await_suspend(RoutineFrame h) const noexcept {
        BeginWait(h, WaitKind::Poll);
        h.promise().state->poll = &Poll;
        h.promise().state->pollContext = this;
    }
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    Routine child;  // lives in the parent's frame, so destroying the parent ends the child
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(RoutineFrame parent) noexcept {
        Routine::promise_type& p = child.Get().promise();
        p.state = parent.promise().state;
        p.continuation = parent;
        p.state->leaf = child.Get();
        return child.Get();
    }
    void await_resume() const noexcept {}
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame h) noexcept {
        Routine::promise_type& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.state) p.state->finished = true;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }
inline detail::TimedAwaiter Routine::promise_type::await_transform(NextFrame) noexcept {
    return {detail::WaitKind::NextFrame, 0.0f};
}
inline detail::TimedAwaiter Routine::promise_type::await_transform(WaitForSeconds w) noexcept {
    return {detail::WaitKind::ScaledSeconds, w.seconds};
}
inline detail::TimedAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) noexcept {
    return {detail::WaitKind::RealSeconds, w.seconds};
}
inline detail::PredicateAwaiter Routine::promise_type::await_transform(WaitUntil w) noexcept {
    return {std::move(w.predicate)};
}
inline detail::NestedAwaiter Routine::promise_type::await_transform(Routine&& child) noexcept {
    return {std::move(child)};
}
template <class Op>
    requires PolledOperation<std::remove_cvref_t<Op>>
detail::OperationAwaiter<Op> Routine::promise_type::await_transform(Op&& op) noexcept {
    return {std::forward<Op>(op)};
}

}  // namespace engine
