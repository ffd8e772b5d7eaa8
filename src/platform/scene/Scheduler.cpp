/*
 * Runs coroutines as tasks that are resumed from the frame's phases. A Task holds a stack of
 * frames: Descend pushes the routine that the running one waits inside, and RunToNextWait pops a
 * frame once it is done. Suspend, Descend and Stopping reach the task through currentTask, so they
 * need an open Turn. RunFrame passes over tasks that wait for the end of the frame; RunEndOfFrame
 * resumes those and then drops the dead ones.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <exception>

namespace sf {
namespace detail {
namespace {
Task* currentTask = nullptr;
}

// The time in which a task's code is on the stack, and so cannot be freed.
class Task::Turn {
public:
    explicit Turn(Task& task) : task_(task), outer_(std::exchange(currentTask, &task)) { task_.inMidStep_ = true; }

    ~Turn() {
        currentTask = outer_;
        // Cleared before Stop is called, because Stop leaves the frames alone while the flag is
        // set. A task stopped by its own code was only retired then, and loses its frames here.
        task_.inMidStep_ = false;
        const bool failed = std::uncaught_exceptions() > exceptions_;
        if (failed || !task_.Alive() || task_.frames_.empty()) task_.Stop();
    }

private:
    Task& task_;
    Task* outer_;
    int exceptions_ = std::uncaught_exceptions();
};

void Suspend(Wait wait) {
    currentTask->wait_ = wait;
    currentTask->waitingSince_ = Time::Frame();
}

void Descend(std::coroutine_handle<> child) {
    currentTask->frames_.push_back(child);
}

bool Stopping() {
    return !currentTask->Alive();
}

void Task::Resume() {
    const Turn turn(*this);
    RunToNextWait();
}

void Task::ResumeIfReady() {
    // A wait cannot end in the frame in which it began.
    if (!Alive() || wait_.endOfFrame || waitingSince_ == Time::Frame()) return;
    const Turn turn(*this);
    if (wait_.ready(wait_.awaiter)) RunToNextWait();
}

void Task::ResumeIfAtEndOfFrame() {
    if (Alive() && wait_.endOfFrame) Resume();
}

void Task::RunToNextWait() {
    while (Alive() && !frames_.empty()) {
        const std::coroutine_handle<> frame = frames_.back();
        // Afterwards the frame is done, and the one below it goes on in this loop; or it is still
        // on top, and so waits; or it has pushed a child, which runs next.
        frame.resume();
        if (frame.done()) {
            frames_.pop_back();
            frame.destroy();
        } else if (frames_.back() == frame) {
            return;
        }
    }
}

void Task::Stop() {
    Retire();
    if (!inMidStep_) DropFrames();
}

void Task::DropFrames() {
    while (!frames_.empty()) {
        const std::coroutine_handle<> frame = frames_.back();
        frames_.pop_back();
        frame.destroy();
    }
}

}  // namespace detail

void RoutineHandle::Stop() {
    if (task_) task_->Stop();
}

detail::Task& Scheduler::Add(std::coroutine_handle<> frame) {
    return *tasks_.emplace_back(std::make_unique<detail::Task>(frame));
}

void Scheduler::RunFrame() {
    // The count is taken first, so routines started during the pass are not visited until a later
    // one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->ResumeIfReady();
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->ResumeIfAtEndOfFrame();
    std::erase_if(tasks_, [](const auto& task) { return !task->Alive(); });
}

int Scheduler::Count() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return task->Alive(); }));
}

}  // namespace sf
