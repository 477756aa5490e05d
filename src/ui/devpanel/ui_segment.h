#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/gui.h"

enum class Axis { Horizontal = 0, Vertical = 1 };

enum class TrinaryBool { Unset = 0, True = 1, False = 2 };

class UISegment;
/// Shared, because a click may remove the very segment that is being drawn.
using SegmentPtr = std::shared_ptr<UISegment>;
/// Rebuilds a segment's children when it is shown, hidden or invalidated.
using SegmentConstruct = std::function<void(UISegment& segment, bool isActive, const GuiRect& rect)>;

/// What a new segment starts with; see the fields of `UISegment`.
struct SegmentOptions {
    float units = 1;
    std::string id = {};
    Axis innerAxis = Axis::Vertical;
    /// Negative to inherit.
    float itemPadding = -1;
    /// Unset to inherit.
    std::optional<GuiPadding> framePadding = {};
    std::function<bool()> activePredicate = {};
    std::optional<GuiRect> outerRect = {};
    std::function<void(const GuiRect&)> drawElem = {};
    SegmentConstruct construct = {};
    std::vector<SegmentPtr> children = {};
    bool isRoot = false;
};

/// A node of the developer panel's layout. It shares its parent's length with its active siblings by `Units`.
class UISegment {
public:
    /// Null for the root and for a detached segment.
    UISegment* Parent = nullptr;
    /// When set, the parent plays no part in the placement.
    std::optional<GuiRect> OuterRect;
    float Units;
    /// Unset means always active.
    std::function<bool()> ActivePredicate;
    std::function<void(const GuiRect&)> DrawElem;
    SegmentConstruct Construct;
    /// The axis along which the children are laid out.
    Axis InnerAxis;
    std::string Id;
    /// A root is active without a parent.
    bool IsRoot;

    explicit UISegment(SegmentOptions options = {});
    UISegment(const UISegment&) = delete;
    UISegment& operator=(const UISegment&) = delete;
    virtual ~UISegment();

    static SegmentPtr Create(SegmentOptions options = {});

    /// The gap between children in screen units: its own, else the nearest ancestor's, else 0.
    float ItemPadding() const;
    void SetItemPadding(float padding) { selfItemPadding_ = padding; }
    /// The margin around the children, inherited likewise.
    GuiPadding FramePadding() const;
    void SetFramePadding(std::optional<GuiPadding> padding) { selfFramePadding_ = padding; }

    /// Null entries are dropped.
    void SetChildren(std::vector<SegmentPtr> children);
    UISegment& AppendChild(SegmentPtr seg);
    /// Does nothing for a segment without a parent.
    void InsertBeforeThisSegment(SegmentPtr seg);
    /// Detaches the children and lets each see that it has become inactive.
    void ClearChildren();
    /// This segment or its first descendant with that id, depth first; null when there is none.
    UISegment* GetSegmentById(std::string_view id);

    /// Makes `Construct` run again at the next draw.
    void Invalidate() { isInvalidated_ = true; }
    bool IsActive() const;
    /// Where an active segment lies now.
    GuiRect GetRect() const;
    std::string ToString() const;

    /// Draws the branch; inactive segments draw nothing but notice their change of state.
    void Draw();

protected:
    struct Load {
        int count = 0;
        float units = 0;
    };

    /// The active children ahead of `end`, or all of them.
    Load ActiveChildren(const UISegment* end = nullptr) const;
    /// The rectangle that the children and the frame padding divide.
    virtual GuiRect ContentRect() const { return GetRect(); }
    virtual void DrawChildren();

private:
    void DetachChildren();

    float selfItemPadding_;
    std::optional<GuiPadding> selfFramePadding_;
    std::vector<SegmentPtr> children_;
    TrinaryBool isActive_ = TrinaryBool::Unset;
    bool isInvalidated_ = false;
};
