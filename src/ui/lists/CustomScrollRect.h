#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"
#include "ui/lists/PooledList.h"

namespace sf {

/// The view of one row; its node's rectangle is the row.
template <class T>
class ScrollableItem : public Component {
public:
    Node& Rect() const { return node(); }
    virtual void SetData(const T&) {}
};

/// A long list shown through a handful of row views, whose pool grows as needed.
template <class T>
class CustomScrollRect : public PooledList {
public:
    /// The shortest glide in seconds, and the rows a second of a longer one.
    float minimumScrollTime = 0.5f;
    int autoFocusElementPS = 100;
    Margins spawnOffset;
    float spacing = 0;
    /// Gives its node a size and a `ScrollableItem<T>`.
    Template elementTemplate;

    void Setup(std::vector<T> itemsData) {
        // A template has no size until it is built.
        const Node& sample = Instantiate(elementTemplate, *content);
        const Rect row = sample.LocalRect();
        pitch_ = row.Size().y + spacing;
        Reset(row.Size().y, sample.pivot.y);
        m_itemsData = std::move(itemsData);
        m_items.clear();
        m_itemsPool.m_pool.clear();

        const float firstY = -spawnOffset.top - row.max.y;
        SetScrollRange(firstY + spawnOffset.top,
                       spawnOffset.bottom - content->size.y - firstY + pitch_ * static_cast<float>(Count() - 1));
        Vec2 position{content->size.x / 2 - row.Centre().x, firstY};
        for (int id = 0; id < Count() && position.y >= m_visibleAreaMinMax.min; ++id, position.y -= pitch_) {
            m_items.push_back(Spawn(id, position));
        }
    }

    /// Takes a list of the same length and rebinds the rows in place.
    void UpdateContent(std::vector<T> data) {
        m_itemsData = std::move(data);
        for (const ScrollableItemData& row : m_items) row.item->SetData(m_itemsData.at(row.itemId));
    }

    /// Brings an entry to the middle of the view.
    void FocusElement(int index, bool instant) {
        if (!HasRows()) return;
        const float target = ScrollThatCentres(std::clamp(index, 0, Count() - 1), pitch_, ScrollRange().min);
        if (instant) return Jump(target);
        const float rows = std::abs(target - CurrentScroll()) / pitch_;
        Glide(target, std::max(minimumScrollTime, rows / static_cast<float>(autoFocusElementPS)));
    }

    void RefreshList() override {
        if (!HasRows()) return;
        if (const ScrollableItemData first = m_items.front();
            first.itemId > 0 && PositionOf(first).y <= m_spawnAreaMinMax.max) {
            m_items.push_front(Spawn(first.itemId - 1, PositionOf(first) + Vec2{0, pitch_}));
        }
        if (const ScrollableItemData last = m_items.back();
            last.itemId < Count() - 1 && PositionOf(last).y >= m_spawnAreaMinMax.min) {
            m_items.push_back(Spawn(last.itemId + 1, PositionOf(last) - Vec2{0, pitch_}));
        }
        std::erase_if(m_items, [this](const ScrollableItemData& row) {
            if (m_visibleAreaMinMax.Contains(PositionOf(row).y)) return false;
            m_itemsPool.ReturnToPool(row);
            return true;
        });
    }

private:
    struct ScrollableItemData {
        int itemId = 0;
        Handle<ScrollableItem<T>> item;
        Handle<Node> obj;
    };

    /// The spare views.
    struct ItemsPool {
        CustomScrollRect& m_scrollable;
        std::deque<ScrollableItemData> m_pool{};

        /// Makes a view when there is no spare one.
        ScrollableItemData TakeFromPool() {
            if (m_pool.empty()) {
                Node& view = Instantiate(m_scrollable.elementTemplate, *m_scrollable.content);
                return {.item = view.Get<ScrollableItem<T>>(), .obj = view};
            }
            const ScrollableItemData spare = m_pool.front();
            m_pool.pop_front();
            return spare;
        }

        void ReturnToPool(const ScrollableItemData& row) {
            row.obj->Hide();
            m_pool.push_back(row);
        }
    };

    int Count() const { return static_cast<int>(m_itemsData.size()); }
    bool HasRows() const override { return !m_items.empty(); }
    Vec2 PositionOf(const ScrollableItemData& row) const { return row.obj->Position() - TopLeft(); }

    void MoveRows(float distance) override {
        for (const ScrollableItemData& row : m_items) row.obj->SetPosition(row.obj->Position() + Vec2{0, distance});
    }

    ScrollableItemData Spawn(int id, Vec2 position) {
        ScrollableItemData row = m_itemsPool.TakeFromPool();
        row.itemId = id;
        row.obj->SetPosition(TopLeft() + position);
        row.obj->Show();
        row.item->SetData(m_itemsData.at(id));
        return row;
    }

    std::vector<T> m_itemsData;
    /// The live rows, top first.
    std::deque<ScrollableItemData> m_items;
    ItemsPool m_itemsPool{*this};
    float pitch_ = 1;
};

}  // namespace sf
