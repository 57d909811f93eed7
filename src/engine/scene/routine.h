#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/time.h"

/// Routines are flows that span frames. `Component::StartRoutine` runs one to its first wait at
/// once; after that it is resumed after each frame's updates, never in the frame in which it began
/// to wait. It ends with the component that started it, whether or not that is active. Take
/// parameters by value, and don't make a capturing lambda a routine: neither outlives the first
/// wait.
namespace rebloom {

class Wait;

/// One started routine, with the routines that it is waiting inside of.
struct Task : Tracked {
    const Time* time = nullptr;
    Tracked::Id owner;
    std::coroutine_handle<> outermost;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
    int64_t waitFrame = 0;
    bool isStopped = false;

    ~Task() override;

    void ResumeIfDue();
    bool IsRunning() const { return !isStopped && owner.IsAlive() && !outermost.done(); }
};

/// The result of a routine's function. Awaiting it runs it inside the awaiting routine, which goes
/// on in the frame in which it ends.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(other.Release()) {}
    ~Routine() {
        if (handle) {
            handle.destroy();
        }
    }

    Handle Release() { return std::exchange(handle, nullptr); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise() = {caller.promise().task, caller};
        return handle;
    }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Something to `co_await`.
class Wait {
public:
    /// Asked when the wait begins; true skips it.
    virtual bool IsOverAtOnce() = 0;
    /// Asked once in each later frame.
    virtual bool IsOver(const Time& time) = 0;

    bool await_ready() { return IsOverAtOnce(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

enum class Clock { Scaled, Unscaled };

inline float DeltaOn(Clock clock, const Time& time) {
    return clock == Clock::Scaled ? time.delta : time.unscaledDelta;
}

/// Goes on `count` frames later.
class Frames final : public Wait {
public:
    explicit Frames(int count = 1) : left(count) {}
    bool IsOverAtOnce() override { return left <= 0; }
    bool IsOver(const Time&) override { return --left <= 0; }

private:
    int left;
};

/// Goes on in the first frame by which the later frames' times add up to `duration`.
class Seconds final : public Wait {
public:
    explicit Seconds(float duration, Clock clock = Clock::Scaled)
        : duration(duration), clock(clock) {}
    bool IsOverAtOnce() override { return duration <= 0.0f; }
    bool IsOver(const Time& time) override { return (elapsed += DeltaOn(clock, time)) >= duration; }

private:
    float duration;
    Clock clock;
    float elapsed = 0.0f;
};

/// Tests the condition at once and then in every frame.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsOverAtOnce() override { return condition(); }
    bool IsOver(const Time&) override { return condition(); }

private:
    Condition condition;
};

/// Calls `apply(t)` at once with 0, then in every frame, and last with exactly 1.
template <class Apply>
class Over final : public Wait {
public:
    Over(float duration, Apply apply, Clock clock = Clock::Scaled)
        : duration(duration), apply(std::move(apply)), clock(clock) {}
    bool IsOverAtOnce() override { return Advance(0.0f); }
    bool IsOver(const Time& time) override { return Advance(DeltaOn(clock, time)); }

private:
    bool Advance(float seconds) {
        elapsed += seconds;
        apply(Fraction(elapsed, duration));
        return elapsed >= duration;
    }

    float duration;
    Apply apply;
    Clock clock;
    float elapsed = 0.0f;
};

/// Refers to a started routine; harmless once that has ended. Awaiting it waits for the end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task) : task(task) {}

    bool IsRunning() const { return task && task->IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<Task> task;
};

}  // namespace rebloom
