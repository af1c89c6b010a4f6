/*
 * Runs routines as tasks that sleep in two queues, keyed by the game or real step at which they
 * are due. Begin runs a task at once up to its first wait, whose await_suspend queues it again;
 * RunDue then resumes it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Game.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Guarded.h"

Wait Seconds(float seconds) {
    return {Clock::StepsIn(seconds), false};
}

Wait RealSeconds(float seconds) {
    return {Clock::StepsIn(seconds), true};
}

Wait NextStep() {
    return {1, true};
}

void Wait::await_suspend(Routine::Frame waiting) const {
    RoutineTask& task = *waiting.promise().task;
    // The waiting frame may belong to a nested routine, and resuming must go on there, not at the
    // outermost one.
    task.innermost = waiting;
    if (!task.stopped) Game::Current().Own<Scheduler>().Enqueue(task, *this);
}

bool RoutineHandle::Running() const {
    const auto task = task_.lock();
    return task && !task->stopped;
}

void RoutineHandle::Stop() {
    const auto task = task_.lock();
    if (!task) return;
    task->stopped = true;
    // A running frame cannot be destroyed under itself, so Resume does it once control returns.
    if (!task->executing) task->routine.reset();
}

void Scheduler::Begin(const std::shared_ptr<RoutineTask>& task) {
    // Must precede the first resume: waits find their task through the promise, and awaited
    // routines copy it from their caller.
    task->routine->frame_.promise().task = task.get();
    task->innermost = task->routine->frame_;
    Resume(task);
}

void Scheduler::Enqueue(RoutineTask& task, Wait wait) {
    const std::int64_t now = wait.realTime ? Clock::RealSteps() : Clock::GameSteps();
    (wait.realTime ? realWaits_ : gameWaits_).emplace(now + wait.steps, task.shared_from_this());
}

void Scheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    if (task->stopped) return;
    task->executing = true;
    task->innermost.resume();
    task->executing = false;

    const Routine::Frame frame = task->routine->frame_;
    // Copied out because the reset below destroys the promise that holds it.
    const std::exception_ptr error = frame.promise().error;
    task->stopped |= frame.done();
    if (task->stopped) task->routine.reset();
    if (error) Guarded(task->owner, [&] { std::rethrow_exception(error); });
}

void Scheduler::RunDue() {
    while (!Clock::Paused() && Behind()) Resume(gameWaits_.extract(gameWaits_.begin()).mapped());
    while (HasDue(realWaits_, Clock::RealSteps())) Resume(realWaits_.extract(realWaits_.begin()).mapped());
}

bool Scheduler::Behind() const {
    return HasDue(gameWaits_, Clock::GameSteps());
}

void Scheduler::Clear() {
    gameWaits_.clear();
    realWaits_.clear();
}
