/*
 * Sets the active children of an object in rows and can size the object to them. `Rebuild`
 * measures the rows, fits the group and then places the children from the top down. It remembers
 * the entries and the rectangle it worked with, and `Arrange` rebuilds when either has changed.
 */
#include "engine/canvas/layout_group.h"

namespace {

struct Row {
    std::vector<RectTransform*> members;
    Vec2 size{0, 0};
};

/// Puts the lower left corner of the child's rectangle at a point of its parent.
void Place(const RectTransform& child, Vec2 corner) {
    // The position of a child counts from its anchor origin to its pivot, so both are taken off
    // the corner.
    child.GetObject().localPosition = corner - child.LocalRect().min - child.Origin();
}

}  // namespace

void LayoutGroup::Rebuild() {
    std::vector<Row> rows;
    for (const Entry& entry : Entries()) {
        // The width starts at minus one spacing, as each child adds one: two of 50 with spacing 10
        // give -10 + 60 + 60 = 110.
        if (rows.empty() || std::ssize(rows.back().members) == columns_) rows.push_back({{}, {-spacing, 0}});
        Row& row = rows.back();
        row.members.push_back(entry.rect.Get());
        row.size = {row.size.x + spacing + entry.size.x, std::max(row.size.y, entry.size.y)};
    }
    Vec2 total{0, rows.empty() ? 0 : -spacing};
    for (const Row& row : rows) total = {std::max(total.x, row.size.x), total.y + spacing + row.size.y};
    FitTo(total);

    // Read after fitting, which may have changed it.
    laidOutRect_ = RectTransform::LocalRectOf(GetObject());
    const Rect room = padding.Shrink(laidOutRect_);
    // With 100 of room, 60 of content and alignment 0.5, the rows start at 80, leaving 20 above
    // and below.
    float top = room.min.y + total.y + (room.Size().y - total.y) * alignment.y;
    for (const Row& row : rows) {
        float left = room.min.x + (room.Size().x - row.size.x) * alignment.x;
        for (const RectTransform* child : row.members) {
            const Vec2 size = child->Size();
            Place(*child, {left, top - row.size.y + (row.size.y - size.y) * alignment.y});
            left += size.x + spacing;
        }
        top -= row.size.y + spacing;
    }
    // Taken anew, because children with stretched anchors may have changed size with the group;
    // the old entries would cause another rebuild.
    laidOut_ = Entries();
}

void LayoutGroup::Arrange() {
    if (Entries() != laidOut_ || RectTransform::LocalRectOf(GetObject()) != laidOutRect_) Rebuild();
}

std::vector<LayoutGroup::Entry> LayoutGroup::Entries() const {
    std::vector<Entry> entries;
    for (const GameObject* child : GetObject().Children()) {
        RectTransform* rect = RectTransform::Of(*child);
        if (rect && child->ActiveSelf()) entries.push_back({rect, rect->Size()});
    }
    return entries;
}

void LayoutGroup::FitTo(Vec2 contentSize) const {
    RectTransform* rect = RectTransform::Of(GetObject());
    if (!rect || !(fitWidth || fitHeight)) return;
    const Vec2 size = rect->Size();
    rect->SetSize({fitWidth ? contentSize.x + padding.left + padding.right : size.x,
                   fitHeight ? contentSize.y + padding.top + padding.bottom : size.y});
}
