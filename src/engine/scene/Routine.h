#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineTask;

// A timed routine: a coroutine given to Component::StartRoutine, or awaited by another routine.
//
// Take parameters by value, and never make a capturing lambda a routine: references and captures die at the first wait.
// GCC 12 miscompiles `co_await` inside conditions and with temporary strings, aggregates or lambdas as arguments, so
// give each `co_await` its own statement and named arguments.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame_.promise().task = caller.promise().task;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Wait {
    int steps;
    bool realTime;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}
};

// Game time: a pause holds the wait.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// The next step, paused or not.
Wait NextStep();

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool Running() const;
    // Harmless when it has already ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task_;
};
