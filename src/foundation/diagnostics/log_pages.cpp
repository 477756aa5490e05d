/*
 * Builds the developer panel's text pages. Each button opens a modal whose segment callback fills
 * and places a view made in advance, or hides it. A page differs from the others just in its
 * caption and in the function that reads its lines.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/canvas_builder.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "ui/devpanel/admin_canvas.h"
#include "ui/devpanel/ui_segment_extensions.h"

namespace {

using Lines = std::vector<std::string>;

Lines NewestRecordsFirst() {
    Lines records = LoggingService::LogStrings();
    std::ranges::reverse(records);
    return records;
}

void LayOver(GameObject& view, const GuiRect& rect) {
    // The rectangle's y grows downwards and the position's upwards, and the pivot is the bottom
    // left corner: y 100 with height 400 gives -500.
    SetBox(view, {.position = {rect.x, -rect.y - rect.height},
                  .size = {rect.width, rect.height},
                  .anchor = Anchor::kTopLeft,
                  .pivot = Anchor::kBottomLeft});
}

void AddPage(UISegment& row, const std::string& buttonText, const ObjectTemplate& viewTemplate,
             Lines (*read)()) {
    // Made once per page and kept hidden; the callback captures it and uses the same view at each
    // opening.
    const Ref<GameObject> view =
        viewTemplate.Instantiate({.parent = AdminCanvas::instance().MainPanel.Get()});
    view->SetActive(false);

    const auto showOrHide = [view, read](UISegment&, bool isActive, const GuiRect& rect) {
        if (isActive) {
            Label& label = *view->FindInChildren<Label>();
            // Read anew whenever the segment is active, so the page shows the records of that
            // moment.
            label.text = fmt::to_string(fmt::join(read(), "\r\n"));
            label.GetObject().localPosition.y = 0;  // scrolled back to the first line
            LayOver(*view, rect);
        }
        view->SetActive(isActive);
    };
    UISegmentExtensions::AppendButton(row, buttonText, [showOrHide] {
        AdminCanvas::instance().ShowModal(UISegment::Create({.construct = showOrHide}));
    });
}

}  // namespace

void LoggingService::AddAdminUIPanels(const ObjectTemplate& viewTemplate) {
    UISegment& row = UISegmentExtensions::AppendRow(AdminCanvas::instance().InfraSeg());
    AddPage(row, "Show Logs", viewTemplate, NewestRecordsFirst);
    AddPage(row, "Show Profilings", viewTemplate, ProfilingUtils::GetAccumSections);
    AddPage(row, "Show Spans", viewTemplate, ProfilingUtils::GetAccumMultiFrameMainThreadSpans);
}
