#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace sf {

/// Puts the device into a time zone, given as a POSIX rule, for as long as it lives.
class TimeZone {
public:
    /// One hour ahead of universal time, two in summer.
    static constexpr char kCentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) before_ = before;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before_;
};

}  // namespace sf
