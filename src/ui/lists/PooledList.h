#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// The scrolling of a list that keeps only the rows in view alive: drag, wheel, fling and glide.
/// Row positions count from the top left corner of `content`, y upward.
class PooledList : public Component {
public:
    struct Range {
        float min = 0;
        float max = 0;

        bool Contains(float value) const { return min <= value && value <= max; }
    };

    struct Margins {
        float top = 0;
        float bottom = 0;
    };

    /// Holds the rows; its rectangle is the view.
    Handle<Node> content;
    /// The share of a fling's speed that is lost each frame.
    float decelerationRate = 0.135f;

    void OnEnable() override;
    void OnDisable() override;

    /// Moves the rows up, as far as the range allows; false when nothing moved.
    bool Scroll(float moveDistance);
    /// Adds at most one row at each end, and pools the rows that have left the band.
    virtual void RefreshList() = 0;

    float CurrentScroll() const { return m_currentScroll; }
    Range ScrollRange() const { return m_scrollMinMax; }
    Handle<Node> ParentCanvas() const;
    /// The pointer in the canvas's coordinates.
    Vec2 MousePos() const;

protected:
    virtual bool HasRows() const = 0;
    virtual void MoveRows(float distance) = 0;

    /// Empties the list for rows of this height and pivot.
    void Reset(float rowHeight, float rowPivot);
    /// Begins at the top of the range. A list shorter than its view does not scroll.
    void SetScrollRange(float min, float max);
    /// The scroll position that brings a row to the middle of the view.
    float ScrollThatCentres(int index, float pitch, float first) const;
    void Glide(float target, float seconds);
    void Jump(float target);
    Vec2 TopLeft() const;

    /// A row stays alive within this band.
    Range m_visibleAreaMinMax;
    /// An end row that passes these limits gets a neighbour.
    Range m_spawnAreaMinMax;

private:
    Routine WatchDrags();
    Routine Drag();
    /// The fling of a released list.
    Routine ScrollCo(float distance);
    Routine GlideTo(float target, float seconds);

    Range m_scrollMinMax;
    float m_currentScroll = 0;
    float rowHeight_ = 1;
    RoutineHandle m_scrollCo;
    RoutineHandle watcher_;
    RoutineHandle glide_;
};

}  // namespace sf
