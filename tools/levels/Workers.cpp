/*
 * Spreads tasks over forked processes and gathers what they did in memory that all of them share.
 * Other memory that a task changes stays its worker's own, so `RunInWorkers` has each result
 * assigned into a `Shared` array, which the parent copies out before it is unmapped. A result must
 * therefore hold no pointer to its worker's own memory.
 */
#include "levels/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <span>
#include <thread>

#include "platform/core/Log.h"

namespace sf {
namespace {

// Values that forked processes share.
template <class T>
class Shared {
public:
    explicit Shared(std::size_t count) : count_(count) {
        void* memory = mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("there is no memory for the results");
        values_ = static_cast<T*>(memory);
        std::uninitialized_value_construct_n(values_, count_);
    }
    ~Shared() { munmap(values_, Bytes()); }
    Shared(const Shared&) = delete;

    T* operator->() const { return values_; }
    std::span<T> All() const { return {values_, count_}; }

private:
    // `mmap` refuses a length of 0, so an empty array still maps room for one.
    std::size_t Bytes() const { return std::max<std::size_t>(count_, 1) * sizeof(T); }

    std::size_t count_;
    T* values_;
};

struct Progress {
    std::atomic<int> taken;
    std::atomic<int> finished;
};

}  // namespace

int AllCores() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

int RunTasksInWorkers(int count, int workers, const std::function<void(int)>& task,
                      const std::function<void(int done)>& finished) {
    const Shared<Progress> progress(1);
    for (int worker = 0; worker < std::min(workers, count); ++worker) {
        if (fork() != 0) continue;
        // The atomic step hands each index to one worker only, and a quick worker simply takes
        // more.
        for (int index; (index = progress->taken++) < count;) {
            try {
                task(index);
                ++progress->finished;
            } catch (const std::exception& error) {
                LogError("\n{}", error.what());
            }
        }
        // Leaves without running the parent's exit handlers or writing out again what the parent
        // had buffered.
        _exit(0);
    }

    // `waitpid` gives -1 once no child is left, so any other child of this process would be waited
    // for too. After the last one is reaped the body runs once more and tells the final number.
    for (int shown = -1; waitpid(-1, nullptr, WNOHANG) != -1;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int done = progress->finished;
        if (std::exchange(shown, done) != done && finished) finished(done);
    }
    return progress->finished;
}

std::vector<LevelResult> RunInWorkers(int count, int workers, const std::function<LevelResult(int)>& play) {
    const Shared<LevelResult> results(count);
    const int done = RunTasksInWorkers(
        count, workers, [&](int index) { results.All()[index] = play(index); },
        [count](int done) { std::fprintf(stderr, "\rPlayed %d of %d games", done, count); });
    std::fputc('\n', stderr);
    // A worker that dies in a game leaves it uncounted, just as a game that throws, so past this
    // test every result is filled in.
    if (const int failed = count - done; failed > 0) {
        throw std::runtime_error(fmt::format("{} games could not be played to their end", failed));
    }
    return {results.All().begin(), results.All().end()};
}

}  // namespace sf
