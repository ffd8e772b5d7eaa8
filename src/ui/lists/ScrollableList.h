#pragma once

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"
#include "ui/lists/PooledList.h"

namespace sf {

/// A row of a `ScrollableList`. Positions count from the top left corner of the list.
template <class T>
class IScrollableListItem : public Component {
public:
    virtual void SetData(const T& data) = 0;
    virtual Vec2 Size() const = 0;
    virtual void SetAnchor(Vec2 /*min*/, Vec2 /*max*/) {}
    virtual void SetAnchoredPosition(Vec2 position) = 0;
    virtual Vec2 GetAnchoredPosition() const = 0;
};

/// A pooled list whose views are all made when it is built; its rows follow each other without a gap.
template <class T>
class ScrollableList : public PooledList {
public:
    /// Only the top margin counts.
    Margins offset;
    /// Gives its node a size and a component that is an `IScrollableListItem<T>`.
    Template rowTemplate;
    int visibleItems = 0;
    int poolItems = 0;
    float autoFocusDuration = 0.5f;

    Handle<Node> Content() const { return content; }

    void CreateItems(std::vector<T> itemData) {
        const Node& sample = Instantiate(rowTemplate, *content);
        const Vec2 pivot = sample.pivot;
        rowHeight_ = sample.size.y;
        m_contentSize = content->size;
        Reset(rowHeight_, pivot.y);
        m_itemsData = std::move(itemData);
        m_items.clear();
        m_pool.clear();

        const float top = -offset.top - rowHeight_ * (1 - pivot.y);
        SetScrollRange(top, -m_contentSize.y - offset.top - top + rowHeight_ * static_cast<float>(Count() - 1));
        Vec2 position{m_contentSize.x * (1 - pivot.x), top};
        for (int id = 0; id < std::min(visibleItems, Count()); ++id) {
            m_items.push_back(Bind(MakeView(), id, position));
            position.y -= m_items.back().item->Size().y;
        }
        PoolRowsOutsideBand();
        FitPool();
    }

    /// Takes a list of the same length and rebinds the rows in place.
    void UpdateRanks(std::vector<T> data) {
        m_itemsData = std::move(data);
        for (const ScrollableItem& row : m_items) row.item->SetData(m_itemsData.at(row.itemId));
    }

    /// Glides an entry to the middle of the view.
    void FocusElement(int index) {
        if (!HasRows()) return;
        const float first = std::max(ScrollRange().min, m_showMinMax.max);
        Glide(ScrollThatCentres(std::clamp(index, 0, Count() - 1), rowHeight_, first), autoFocusDuration);
    }

    void RefreshList() override {
        if (!HasRows()) return;
        const ScrollableItem first = m_items.front();
        const ScrollableItem last = m_items.back();
        if (first.Y() < m_showMinMax.max) {
            if (first.itemId == 0) return;
            if (!m_pool.empty()) m_items.push_front(Neighbour(first, -1));
        } else if (last.Y() > m_showMinMax.min) {
            if (last.itemId == Count() - 1) return;
            if (!m_pool.empty()) m_items.push_back(Neighbour(last, 1));
        }
        PoolRowsOutsideBand();
    }

private:
    struct ScrollableItem {
        int itemId = 0;
        Handle<IScrollableListItem<T>> item;
        Handle<Node> obj;

        float Y() const { return item->GetAnchoredPosition().y; }
    };

    int Count() const { return static_cast<int>(m_itemsData.size()); }
    bool HasRows() const override { return !m_items.empty(); }

    void MoveRows(float distance) override {
        for (const ScrollableItem& row : m_items) {
            row.item->SetAnchoredPosition(row.item->GetAnchoredPosition() + Vec2{0, distance});
        }
    }

    ScrollableItem MakeView() {
        Node& view = Instantiate(rowTemplate, *content);
        return {.item = view.Get<IScrollableListItem<T>>(), .obj = view};
    }

    ScrollableItem Bind(ScrollableItem row, int id, Vec2 position) {
        row.itemId = id;
        row.obj->Show();
        row.item->SetAnchoredPosition(position);
        row.item->SetData(m_itemsData.at(id));
        return row;
    }

    /// A pooled view as the row before (-1) or after (1) another.
    ScrollableItem Neighbour(const ScrollableItem& row, int side) {
        const ScrollableItem spare = m_pool.front();
        m_pool.pop_front();
        const Vec2 step{0, spare.item->Size().y * static_cast<float>(side)};
        return Bind(spare, row.itemId + side, row.item->GetAnchoredPosition() - step);
    }

    void PoolRowsOutsideBand() {
        std::erase_if(m_items, [this](const ScrollableItem& row) {
            if (m_hideMinMax.Contains(row.Y())) return false;
            row.obj->Hide();
            m_pool.push_back(row);
            return true;
        });
    }

    void FitPool() {
        if (std::ssize(m_pool) < poolItems) {
            m_pool.push_back(MakeView());
            m_pool.back().obj->Hide();
        }
        while (std::ssize(m_pool) > std::max(poolItems, 0)) {
            Destroy(m_pool.front().obj);
            m_pool.pop_front();
        }
    }

    std::vector<T> m_itemsData;
    /// The live rows, top first.
    std::deque<ScrollableItem> m_items;
    std::deque<ScrollableItem> m_pool;
    /// Rows go beyond the first range, and come within the second.
    const Range& m_hideMinMax = m_visibleAreaMinMax;
    const Range& m_showMinMax = m_spawnAreaMinMax;
    Vec2 m_contentSize;
    float rowHeight_ = 1;
};

}  // namespace sf
