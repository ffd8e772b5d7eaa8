/*
 * Collects analytics events as lines of JSON in memory and writes them to a file in batches. Send
 * only adds to unwritten_; Flush, also called by the destructor, hands the batch to Append, which
 * adds it to the file or rewrites the file with its newest lines.
 */
#include "platform/services/EventLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace sf {
namespace {

// The whole lines among the last `size` bytes.
std::string_view LastLines(std::string_view lines, std::size_t size) {
    if (lines.size() <= size) return lines;
    // The cut moves on to the next line start: of "aa\nbb\ncc\n", 9 bytes, a size of 4 looks from
    // byte 5, finds the newline there and leaves "cc\n".
    return lines.substr(lines.find('\n', lines.size() - size) + 1);
}

}  // namespace

EventLog::EventLog(std::string path, bool remember) : path_(std::move(path)), remember_(remember) {}

EventLog::~EventLog() {
    Flush();
}

void EventLog::Send(std::string_view name, std::string_view parameters) {
    using Json = nlohmann::ordered_json;
    Json line = {{"time", DateTime::Now().ToIso()}, {"event", name}};
    if (!parameters.empty()) {
        const Json parsed = Json::parse(parameters, nullptr, false);
        // A text that does not parse is kept as a JSON string instead of being dropped.
        line["parameters"] = parsed.is_discarded() ? Json(parameters) : parsed;
    }
    // Bytes that are not UTF-8 are replaced; by default dump would throw on them.
    unwritten_ += line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    if (remember_) sent_.push_back({std::string(name), std::string(parameters)});
}

void EventLog::Flush() {
    if (unwritten_.empty()) return;
    try {
        // The buffer is emptied before the write, so a failing file does not make it grow from
        // frame to frame.
        Append(std::exchange(unwritten_, {}));
    } catch (const FileError& error) {
        if (!std::exchange(failureReported_, true)) LogError("Analytics events were not kept: {}", error.what());
    }
}

int EventLog::CountOf(std::string_view name) const {
    return static_cast<int>(std::ranges::count(sent_, name, &Event::name));
}

void EventLog::Append(const std::string& lines) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path_, missing);
    if ((missing ? 0 : size) + lines.size() > kLargestFile) {
        // Past 262144 bytes, old and new lines together are cut to at most 131072, which leaves
        // room for many appends before the next rewrite. The joined text lives until Replace
        // returns, so the view into it holds.
        files::Replace(path_, LastLines(files::Read(path_).value_or("") + lines, kLargestFile / 2));
        return;
    }
    std::ofstream file(path_, std::ios::app | std::ios::binary);
    if (!(file << lines << std::flush)) throw FileError("cannot write " + path_);
}

}  // namespace sf
