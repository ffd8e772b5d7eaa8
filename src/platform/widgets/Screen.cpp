/*
 * Answers what can be pressed and read on the canvas. The press queries gather the running targets
 * in draw order with their clips, then search that list from the front. The controls are picked
 * out of the same list, so reachability is judged by the rule that TargetAt uses. Texts are
 * gathered separately, from the nodes in sight.
 */
#include "platform/widgets/Screen.h"

#include "platform/scene/DrawOrder.h"
#include "platform/widgets/Label.h"

namespace sf::Screen {
namespace {

constexpr float kLeastVisibleAlpha = 0.02f;

struct PlacedTarget {
    PointerTarget* target;
    Rect clip;
};

// One group that refuses presses, on the node or on any ancestor, is enough; a group further in
// cannot turn them on again.
bool TakesPresses(Node& node) {
    for (Handle<Node> each = node; each; each = each->Parent()) {
        if (const auto group = each->Get<CanvasGroup>(); group && !group->takesPresses) return false;
    }
    return true;
}

// From the back to the front.
std::vector<PlacedTarget> Targets() {
    std::vector<PlacedTarget> targets;
    for (const PlacedNode& placed : DrawOrder()) {
        placed.node->ForEachRunning([&](Component& component) {
            if (auto* target = dynamic_cast<PointerTarget*>(&component)) targets.push_back({target, placed.clip});
        });
    }
    return targets;
}

// Walks backwards because the list runs from back to front. Targets that are clipped away at the
// point, or whose group lets presses through, are passed over, so the press falls to the next one
// behind.
PointerTarget* Topmost(const std::vector<PlacedTarget>& targets, Vec2 point) {
    for (auto each = targets.rbegin(); each != targets.rend(); ++each) {
        if (each->clip.Contains(point) && each->target->Covers(point) && TakesPresses(each->target->node())) {
            return each->target;
        }
    }
    return nullptr;
}

std::vector<ControlView> ControlsAmong(const std::vector<PlacedTarget>& targets) {
    std::vector<ControlView> views;
    for (const PlacedTarget& placed : targets) {
        if (auto* control = dynamic_cast<Control*>(placed.target)) {
            views.push_back({control->controlName, CanvasRect(control->node()), control->interactable, control});
        }
    }
    return views;
}

}  // namespace

Handle<PointerTarget> TargetAt(Vec2 point) {
    return Topmost(Targets(), point);
}

std::vector<ControlView> ActiveControls() {
    return ControlsAmong(Targets());
}

std::vector<ControlView> ReachableControls() {
    const auto targets = Targets();
    auto views = ControlsAmong(targets);
    // Only the centre is tested: a control covered there is dropped even if its edges are free.
    // One that is not interactable stays, with enabled false.
    std::erase_if(views,
                  [&](const ControlView& view) { return Topmost(targets, view.rect.Centre()) != view.control.Get(); });
    return views;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const PlacedNode& placed : NodesInSight()) {
        const Handle<Label> label = placed.node->Get<Label>();
        if (!label || !label->Running() || label->text.empty()) continue;
        // The alphas multiply: 0.1 on the node and 0.1 in the style give 0.01, which counts as
        // unseen.
        const bool faded = placed.tint.a * label->style.colour.a < kLeastVisibleAlpha;
        const bool shrunkAway = placed.node->World().xAxis == Vec2{};
        // The node's position alone is tested against the clip, not the extent of the text.
        if (!faded && !shrunkAway && placed.clip.Contains(placed.node->CanvasPosition())) texts.push_back(label->text);
    }
    return texts;
}

}  // namespace sf::Screen
