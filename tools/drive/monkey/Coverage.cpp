/*
 * Records the scenes a monkey visited, the controls found there and the taps on them. Names pass
 * through `Family` before they are stored or looked up, so `known_` and `taps_` hold families, not
 * single controls. `Survey` and `NoteTap` fill the record, `Missed` sets the two against each
 * other, and `Written` and `Read` carry it through text, after which `Join` can add it to another.
 */
#include "drive/monkey/Coverage.h"

#include <cctype>
#include <sstream>
#include <string_view>

#include <fmt/ranges.h>

#include "platform/Engine.h"

namespace sf {
namespace {

/// Built, but never shown by the rules: the classic ball is owned from the start, and nothing opens a challenge's
/// reward pop-up, since its end panel's bar pays both rewards.
constexpr std::string_view kNeverShown[] = {"store.buy_main", "reward.close"};

// Drops digits wherever they stand: `level12` and `level7` both become `level`.
std::string Family(std::string_view control) {
    std::string family(control);
    // `std::isdigit` is undefined for most negative values, hence the `unsigned char`.
    std::erase_if(family, [](unsigned char letter) { return std::isdigit(letter); });
    return family;
}

void CollectControls(const Node& node, std::set<std::string>& families) {
    if (const Handle<Control> control = node.Get<Control>()) families.insert(Family(control->controlName));
    for (int i = 0; i < node.ChildCount(); ++i) CollectControls(node.Child(i), families);
}

}  // namespace

void Coverage::Survey() {
    // A scene already in the set ends the survey here, so later visits add no controls to
    // `known_`.
    if (!scenes_.insert(Scenes::ActiveIndex()).second) return;
    CollectControls(Scenes::Root(), known_);
    CollectControls(Scenes::RunLongRoot(), known_);
}

void Coverage::NoteTap(std::string_view control) {
    ++taps_[Family(control)];
}

int Coverage::TapsOn(std::string_view control) const {
    // Looks up without adding an entry: `Missed` takes the mere presence of a family in `taps_` as
    // a press.
    const auto found = taps_.find(Family(control));
    return found == taps_.end() ? 0 : found->second;
}

std::set<std::string> Coverage::Missed() const {
    std::set<std::string> missed = known_;
    std::erase_if(missed, [this](const std::string& family) {
        return taps_.contains(family) || std::ranges::find(kNeverShown, family) != std::end(kNeverShown);
    });
    return missed;
}

void Coverage::Join(const Coverage& other) {
    scenes_.insert(other.scenes_.begin(), other.scenes_.end());
    known_.insert(other.known_.begin(), other.known_.end());
    for (const auto& [family, taps] : other.taps_) taps_[family] += taps;
}

std::string Coverage::Report() const {
    std::string report = fmt::format("Pressed {} controls:", taps_.size());
    for (const auto& [family, taps] : taps_) report += fmt::format(" {} {},", family, taps);
    // Overwrites the last comma, or the colon when nothing was pressed, with the line break.
    report.back() = '\n';
    const std::set<std::string> missed = Missed();
    report += fmt::format("Never pressed: {}", missed.empty() ? "none" : fmt::format("{}", fmt::join(missed, " ")));
    return report;
}

std::string Coverage::Written() const {
    std::string written;
    for (const int scene : scenes_) written += fmt::format("scene {}\n", scene);
    for (const std::string& family : known_) written += fmt::format("known {}\n", family);
    for (const auto& [family, taps] : taps_) written += fmt::format("taps {} {}\n", family, taps);
    return written;
}

// Splits at white space, so a family name must contain none. `taps level 3` sets the count of
// `level` to 3; a repeated line replaces the count, where `Join` would add to it.
Coverage Coverage::Read(std::string_view written) {
    Coverage coverage;
    std::istringstream lines{std::string(written)};
    for (std::string fact; lines >> fact;) {
        if (fact == "scene") {
            int scene = 0;
            lines >> scene;
            coverage.scenes_.insert(scene);
            continue;
        }
        std::string family;
        lines >> family;
        if (fact == "known") coverage.known_.insert(family);
        if (fact == "taps") lines >> coverage.taps_[family];
    }
    return coverage;
}

}  // namespace sf
