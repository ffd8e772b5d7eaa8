#include "services/adverts/StoredTimes.h"

#include <charconv>
#include <cstdint>

#include "platform/storage/Bytes.h"

namespace sf {
namespace {

constexpr char kTextListMarker = 3;
// A date value is a kind in the two highest bits and a count of ticks in the rest.
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::int64_t kTickRange = std::int64_t{1} << 62;

// The zero date stands for "never", and belongs to no time zone.
std::int64_t ToDateValue(DateTime time) {
    if (time == DateTime()) return 0;
    return static_cast<std::int64_t>(kLocalKind | static_cast<std::uint64_t>(time.ToUniversalTime().Ticks()));
}

DateTime FromDateValue(std::int64_t value) {
    std::int64_t ticks = value & (kTickRange - 1);
    if (!(static_cast<std::uint64_t>(value) & kLocalKind)) return DateTime::FromTicks(ticks);
    // An instant just before the zero date has wrapped around.
    if (ticks > kTickRange - TimeSpan::kTicksPerDay) ticks -= kTickRange;
    const DateTime nearest = DateTime::FromTicks(ticks);
    const std::int64_t local = ticks + (nearest.ToLocalTime() - nearest).Ticks();
    return DateTime::FromTicks(local < 0 ? local + TimeSpan::kTicksPerDay : local);
}

}  // namespace

std::string EncodeTimes(const std::vector<DateTime>& times) {
    std::string lengths(1, kTextListMarker);
    std::string entries;
    for (const DateTime time : times) {
        const std::string entry = std::to_string(ToDateValue(time));
        lengths += static_cast<char>(entry.size());
        entries += entry;
    }
    return bytes::ToBase64(lengths) + "|" + entries;
}

std::vector<DateTime> DecodeTimes(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == text.npos) return {};
    const std::optional<std::string> lengths = bytes::FromBase64(text.substr(0, bar));
    if (!lengths || !lengths->starts_with(kTextListMarker)) return {};

    std::vector<DateTime> times;
    std::string_view entries = text.substr(bar + 1);
    for (const unsigned char length : lengths->substr(1)) {
        if (length > entries.size()) return {};
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(entries.data(), entries.data() + length, value);
        if (error != std::errc() || end != entries.data() + length) return {};
        times.push_back(FromDateValue(value));
        entries.remove_prefix(length);
    }
    return times;
}

}  // namespace sf
