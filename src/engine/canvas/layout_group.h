#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/rect_transform.h"

/// How a layout group lines up its children. Lengths are canvas units.
struct LayoutOptions {
    /// Between neighbours, in both directions.
    float spacing = 0;
    Insets padding = {};
    /// Where the children sit in the group, and each child in its row.
    Vec2 alignment = Anchor::kCentre;
    /// Whether the group takes the width or the height of its children.
    bool fitWidth = false;
    bool fitHeight = false;
};

/// Lines up the active children that have a rectangle in rows, from the top left, each at its own size. It
/// acts when it is enabled and when children or sizes change, so a tween may move a child in between.
class LayoutGroup : public CanvasElement, public LayoutOptions {
public:
    /// Lays out now instead of before the next frame is drawn.
    void Rebuild();

    void OnEnable() override { Rebuild(); }
    void Arrange() override;

protected:
    LayoutGroup(int columns, const LayoutOptions& options) : LayoutOptions(options), columns_(columns) {}

private:
    struct Entry {
        Ref<RectTransform> rect;
        Vec2 size;

        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> Entries() const;
    void FitTo(Vec2 contentSize) const;

    int columns_;
    std::vector<Entry> laidOut_;
    Rect laidOutRect_{};
};

/// One column.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    explicit VerticalLayoutGroup(const LayoutOptions& options = {}) : LayoutGroup(1, options) {}
};

/// One row.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    explicit HorizontalLayoutGroup(const LayoutOptions& options = {})
        : LayoutGroup(std::numeric_limits<int>::max(), options) {}
};

/// Rows of so many children each.
class GridLayoutGroup final : public LayoutGroup {
public:
    explicit GridLayoutGroup(int columns, const LayoutOptions& options = {})
        : LayoutGroup(std::max(columns, 1), options) {}
};
