#pragma once

#include "platform/widgets/Controls.h"

namespace sf {

/// Moves `content`, a child with a size, behind its node's rectangle by drag and wheel. A drag that starts on a
/// control inside takes the press from it. Rules may set the content's position; it is kept in range.
class ScrollView : public PointerTarget {
public:
    Handle<Node> content;
    bool horizontal = false;
    bool vertical = true;

    /// How far it is scrolled: {0, 0} shows the content's lower left end, {1, 1} its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 share);
    /// Brings a node of the content as near the middle as the range allows.
    void CentreOn(const Node& target);
    void StopMovement() { velocity_ = {}; }

    /// Whether a finger that has moved this far means to scroll.
    bool Claims(Vec2 travel) const;
    void TurnWheel(float notches);

    void OnCreate() override { node().clipsChildren = true; }
    void OnDisable() override { dragging_ = false, velocity_ = {}; }
    void OnAnimate() override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(Vec2) override { dragging_ = false; }
    void OnPointerCancel() override { dragging_ = false; }

private:
    Rect Range() const;
    Vec2 Axes() const;
    void MoveTo(Vec2 position);

    Vec2 velocity_;
    Vec2 lastPoint_;
    Vec2 frameTravel_;
    bool dragging_ = false;
};

}  // namespace sf
