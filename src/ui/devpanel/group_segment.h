#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/devpanel/admin_ui_style.h"
#include "ui/devpanel/ui_segment.h"

/// What a new group starts with; see the fields of `UISegment`.
struct GroupOptions {
    std::string id = {};
    float units = 1;
    std::function<bool()> activePredicate = {};
    SegmentConstruct construct = {};
    std::vector<SegmentPtr> children = {};
};

/// A framed, titled column whose "-" and "+" buttons halve and double its share. Lengths are screen units.
class GroupSegment : public UISegment {
public:
    int TitleHeight = 20;
    int BorderThinkness = AdminUIStyle::DefaultFramePadding;
    int InnerPadding = AdminUIStyle::DefaultFramePadding;
    Color BorderColor = AdminUIStyle::Grey(0.8f);
    bool state_isCollapsed = false;

    explicit GroupSegment(std::function<std::string()> titleGetter, GroupOptions options = {});
    explicit GroupSegment(std::string title, GroupOptions options = {});

private:
    void DrawFrame(const GuiRect& rect, const std::string& title);
};
