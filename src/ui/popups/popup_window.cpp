/*
 * Runs a popup from its first frame to its destruction. `Start` pauses the clock if asked and
 * announces the opening, and `Close` starts `RunClose` once and hands its task to each later
 * caller.
 */
#include "ui/popups/popup_window.h"

#include <utility>

#include "foundation/helpers/type_name.h"
#include "foundation/time/game_clock.h"
#include "services/analytics/vantrel_analytics.h"
#include "ui/popups/ui_popups_system.h"

Task<> PopupWindow::Close() {
    if (!closing_) {
        // Marked first, since a listener of the close may ask for it again.
        closing_.emplace();
        closing_ = RunClose();
    }
    return *closing_;
}

void PopupWindow::Awake() {
    onOpen.Clear();
    onCloseBegin.Clear();
    onCloseEnd.Clear();
}

void PopupWindow::Start() {
    // Remembered, so that closing undoes only a pause made here, whatever `ShouldPauseGame`
    // answers by then.
    pausedGame_ = ShouldPauseGame();
    if (pausedGame_) GameClock::instance().Pause().Detach();
    onOpen.Raise();
    VantrelAnalytics::ScreenOpen(SimpleTypeName(typeid(*this)));
}

Task<> PopupWindow::RunClose() {
    co_await opened_.GetTask();
    VantrelAnalytics::ScreenClose(SimpleTypeName(typeid(*this)));
    onCloseBegin.Raise();
    co_await UIPopupsSystem::instance().ClosePopup();
    if (std::exchange(pausedGame_, false)) GameClock::instance().Resume();
    onCloseEnd.Raise();
    // Comes last, because the steps above still use this component.
    GetObject().Destroy();
}
