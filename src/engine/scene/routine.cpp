#include "engine/scene/routine.h"

#include "engine/base/log.h"

namespace rebloom {

Task::~Task() {
    outermost.destroy();
}

void Task::ResumeIfDue() {
    // The wait may call back into the game, and so stop this very task.
    if (IsRunning() && time->frame > waitFrame && wait->IsOver(*time) && IsRunning()) {
        innermost.resume();
    }
}

void Routine::promise_type::unhandled_exception() {
    Panic("an exception escaped from a routine");
}

void Wait::await_suspend(Routine::Handle routine) {
    Task& task = *routine.promise().task;
    task.innermost = routine;
    task.wait = this;
    task.waitFrame = task.time->frame;
}

void RoutineHandle::Stop() {
    if (task) {
        task->isStopped = true;
    }
}

}  // namespace rebloom
