#pragma once

#include <coroutine>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

// GCC 12 destroys temporaries inside a co_await operand twice. So each co_await is a statement of its own, its operand
// makes no string, vector or std::function, and routines are named functions that take values.

namespace sf {

namespace detail {
class Task;

/// What a suspended routine waits for; `ready` is asked once a frame, from the next frame on.
struct Wait {
    bool (*ready)(void* awaiter) = nullptr;
    void* awaiter = nullptr;
    bool endOfFrame = false;
};
void Suspend(Wait wait);
void Descend(std::coroutine_handle<> child);
/// The routine in mid-step has been stopped, so even a wait that is already over must end it.
bool Stopping();

/// Waits until `Derived::Ready` says so.
template <class Derived>
struct Polled {
    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<>) {
        Suspend({[](void* self) { return static_cast<Derived*>(self)->Ready(); }, static_cast<Derived*>(this)});
    }
    void await_resume() {}
};
}  // namespace detail

/// A sequence that spans frames. Hand it to `Component::StartRoutine`, or `co_await` it to run it as part of another.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<>) { detail::Descend(frame_); }
    void await_resume() {}

private:
    friend class Component;
    explicit Routine(std::coroutine_handle<> frame) : frame_(frame) {}

    std::coroutine_handle<> frame_;
};

/// A started routine: true while it runs. `co_await` it to wait for its end.
class RoutineHandle : public detail::Polled<RoutineHandle> {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<detail::Task> task) : task_(task) {}

    explicit operator bool() const { return static_cast<bool>(task_); }
    /// Does nothing when it has ended. A routine stopped in mid-step runs on to its next wait.
    void Stop();

    bool Ready() const { return !task_; }
    bool await_ready() const { return !detail::Stopping() && Ready(); }

private:
    Handle<detail::Task> task_;
};

struct NextFrame : detail::Polled<NextFrame> {
    bool Ready() const { return true; }
};

/// Goes on after this frame's animation; from there, a whole frame later.
struct EndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) { detail::Suspend({.endOfFrame = true}); }
};

/// Waits at least one frame.
class Seconds : public detail::Polled<Seconds> {
public:
    explicit Seconds(float seconds, Clock clock = Clock::Game) : clock_(clock), due_(Time::Elapsed(clock) + seconds) {}
    bool Ready() const { return Time::Elapsed(clock_) + kRounding >= due_; }

private:
    static constexpr double kRounding = 1e-5;
    Clock clock_;
    double due_;
};

inline Seconds RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Real);
}

/// Waits until a condition holds; does not wait at all when it already does.
template <class Condition>
class Until : public detail::Polled<Until<Condition>> {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only handles, numbers and references");

public:
    explicit Until(Condition condition) : condition_(condition) {}
    bool Ready() { return static_cast<bool>(condition_()); }
    bool await_ready() { return !detail::Stopping() && Ready(); }

private:
    Condition condition_;
};

template <class Condition>
auto While(Condition condition) {
    return Until([condition] { return !condition(); });
}

/// Calls `step` with the share of the time that has passed: with 0 at once, then every frame, last with exactly 1.
///     co_await Tween(0.2f, [&](float t) { node().SetScale(1 - t); });
template <class Step>
class Tween : public detail::Polled<Tween<Step>> {
    static_assert(std::is_trivially_destructible_v<Step>, "capture only handles, numbers and references");

public:
    Tween(float seconds, Step step) : Tween(seconds, Clock::Game, step) {}
    Tween(float seconds, Clock clock, Step step) : seconds_(seconds), clock_(clock), step_(step) {}

    bool await_ready() {
        if (detail::Stopping()) return false;
        step_(seconds_ > 0 ? 0.0f : 1.0f);
        return seconds_ <= 0;
    }
    bool Ready() {
        elapsed_ += Time::Delta(clock_);
        const bool done = elapsed_ + 1e-5f >= seconds_;
        step_(done ? 1.0f : elapsed_ / seconds_);
        return done;
    }

private:
    float seconds_;
    Clock clock_;
    Step step_;
    float elapsed_ = 0;
};

}  // namespace sf
