#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Routine.h"

namespace sf {

/// A started routine, with the routines that it is waiting inside.
class detail::Task : public Object {
public:
    explicit Task(std::coroutine_handle<> frame) : frames_{frame} {}
    ~Task() override { DropFrames(); }

    /// Runs on to the next wait.
    void Resume();
    void ResumeIfReady();
    void ResumeIfAtEndOfFrame();
    void Stop();

private:
    class Turn;
    friend void Suspend(Wait wait);
    friend void Descend(std::coroutine_handle<> child);

    void RunToNextWait();
    void DropFrames();

    /// The innermost is last.
    std::vector<std::coroutine_handle<>> frames_;
    Wait wait_;
    std::int64_t waitingSince_ = 0;
    bool inMidStep_ = false;
};

/// The run's routines, in the order they were started.
class Scheduler {
public:
    /// Not yet resumed.
    detail::Task& Add(std::coroutine_handle<> frame);
    void RunFrame();
    void RunEndOfFrame();
    int Count() const;

private:
    std::vector<std::unique_ptr<detail::Task>> tasks_;
};

}  // namespace sf
