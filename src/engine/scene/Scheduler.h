#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/scene/Routine.h"

class Node;

// One started routine, with those it is awaiting.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineTask(Routine started, Node& node) : routine(std::move(started)), owner(&node) {}

    std::optional<Routine> routine;
    Node* owner;
    std::coroutine_handle<> innermost;
    bool executing = false;
    bool stopped = false;
};

// Resumes waiting routines. Those due in one step go on in the order in which they began to wait.
class Scheduler {
public:
    static void Begin(const std::shared_ptr<RoutineTask>& task);
    void Enqueue(RoutineTask& task, Wait wait);

    void RunDue();
    // A pause has held back routines that were due.
    bool Behind() const;
    void Clear();

private:
    using Queue = std::multimap<std::int64_t, std::shared_ptr<RoutineTask>>;
    static void Resume(const std::shared_ptr<RoutineTask>& task);
    static bool HasDue(const Queue& queue, std::int64_t now) { return !queue.empty() && queue.begin()->first <= now; }

    Queue gameWaits_, realWaits_;
};
