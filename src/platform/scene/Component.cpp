/*
 * Starts, replaces and stops the routines of a component, keeping a handle to each so that they
 * can be stopped together. Changes of the enabled flag are passed to the stage, which is asked to
 * refresh the running state.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Stage.h"

namespace sf {
namespace {

// The parameters are taken by value because they must live in the coroutine's frame across the
// wait.
Routine CallLater(float seconds, Clock clock, std::function<void()> call) {
    co_await Seconds(seconds, clock);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Stage::RefreshRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node().Active()) {
        // A routine is created suspended and `Routine` has no destructor, so a frame that is never
        // handed on must be freed here.
        routine.frame_.destroy();
        return {};
    }
    detail::Task& task = Stage::Get().Routines().Add(routine.frame_);
    const RoutineHandle handle(task);
    // Handles of ended routines are swept out only when the list is full, just before it would
    // have to grow.
    if (routines_.size() == routines_.capacity()) std::erase_if(routines_, [](RoutineHandle old) { return !old; });
    routines_.push_back(handle);
    // Comes after the handle is stored, so a first step that calls `StopAllRoutines` reaches its
    // own routine too.
    task.Resume();
    return handle;
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    const RoutineHandle started = StartRoutine(routine);
    // The first step may itself have restarted the slot; then the later one holds.
    if (slot) return RoutineHandle(started).Stop();
    slot = started;
}

RoutineHandle Component::After(float seconds, std::function<void()> call, Clock clock) {
    return StartRoutine(CallLater(seconds, clock, std::move(call)));
}

void Component::StopAllRoutines() {
    // The member is emptied before the walk, so changes to it during a stop cannot disturb the
    // loop.
    for (RoutineHandle routine : std::exchange(routines_, {})) routine.Stop();
}

}  // namespace sf
