#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

/// An analytics service that stays on the machine: one line of JSON an event, in a file of bounded size.
class EventLog {
public:
    /// The file never grows beyond this; when it would, its older half is dropped.
    static constexpr std::size_t kLargestFile = 256 << 10;

    struct Event {
        std::string name;
        std::string parameters;
    };

    /// `remember` keeps the run's events for Sent().
    EventLog(std::string path, bool remember);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    /// `parameters` is a JSON text, or empty. The event reaches the file with the next Flush, within the frame.
    void Send(std::string_view name, std::string_view parameters = {});
    /// A file that cannot be written costs the events and nothing else.
    void Flush();

    /// For tests: the events of a headless run, oldest first.
    const std::vector<Event>& Sent() const { return sent_; }
    int CountOf(std::string_view name) const;

private:
    void Append(const std::string& lines);

    std::string path_;
    bool remember_;
    bool failureReported_ = false;
    std::string unwritten_;
    std::vector<Event> sent_;
};

}  // namespace sf
