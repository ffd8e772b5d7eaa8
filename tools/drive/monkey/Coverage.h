#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace sf {

/// Where a monkey has been. Controls that differ only in a number, such as the map's levels, count as one.
class Coverage {
public:
    /// Notes the active scene and, on the first visit, all its controls, shown or not.
    void Survey();
    void NoteTap(std::string_view control);
    int TapsOn(std::string_view control) const;

    const std::set<int>& ScenesVisited() const { return scenes_; }
    const std::map<std::string, int>& Taps() const { return taps_; }
    /// The controls that were there, but never tapped, apart from those that the game never shows.
    std::set<std::string> Missed() const;

    /// Adds where another monkey has been.
    void Join(const Coverage& other);
    /// A line of the taps on each control, and one of those missed.
    std::string Report() const;

    /// All that it holds as text, one fact a line, so that a monkey in another process can hand it on.
    std::string Written() const;
    static Coverage Read(std::string_view written);

private:
    std::set<int> scenes_;
    std::set<std::string> known_;
    std::map<std::string, int> taps_;
};

}  // namespace sf
