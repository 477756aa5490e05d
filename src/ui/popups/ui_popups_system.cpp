/*
 * Opens popups from registered templates and keeps two stacks, one of popup objects and one of the
 * panels that darken what lies behind them. An opening counts the request, waits a frame, loads
 * and fades in; a closing waits for that fade before it pops both stacks. A shared progress object
 * carries the result to the handle that the caller holds.
 */
#include "ui/popups/ui_popups_system.h"

#include <map>
#include <stdexcept>

#include "engine/async/scheduler.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "services/analytics/vantrel_analytics.h"
#include "ui/tween/tween_extensions.h"

namespace {

constexpr float kPanelAlpha = 0.5f;

// Built on first use, so a registration that runs during static initialisation still finds a
// constructed map.
std::map<std::string, ObjectTemplate>& Templates() {
    static std::map<std::string, ObjectTemplate> templates;
    return templates;
}

// Needs a non-empty stack, as `back` on an empty vector is undefined.
Ref<GameObject> Pop(std::vector<Ref<GameObject>>& stack) {
    const Ref<GameObject> top = stack.back();
    stack.pop_back();
    return top;
}

Task<> FadeTogether(Ref<GameObject> popup, Ref<GameObject> panel, bool show, float seconds) {
    // Started before the popup's fade and awaited after it, so the two run side by side.
    const Task<> panelFade = TweenExtensions::GetAwaiter(
        Tweens::Fade(panel->Get<Image>(), show ? kPanelAlpha : 0, seconds).SetUnscaled());
    co_await TweenExtensions::SetActiveFade(popup, show, seconds);
    co_await panelFade;
}

}  // namespace

void UIPopupsSystem::Progress::MarkOpen(PopupWindow& popup) {
    // Set before `opened` completes, so a waiter that wakes finds the window there.
    window = popup;
    // The callback owns a share of this object, which keeps it alive when the caller has dropped
    // its handle.
    popup.onCloseEnd.Subscribe(popup, [self = shared_from_this()] { self->MarkClosed(); });
    MarkOpened();
}

void UIPopupsSystem::RegisterTemplate(std::string resourceName, ObjectTemplate popupTemplate) {
    Templates()[std::move(resourceName)] = std::move(popupTemplate);
}

Task<> UIPopupsSystem::ClosePopup() {
    co_await WaitForTopmost();
    const Ref<GameObject> popup = Pop(currentPopups_);
    const Ref<GameObject> panel = Pop(currentPanels_);
    // Drops before the fade-out, so `HasOpenWindows` can already be false while the last popup is
    // still fading.
    --windowCount_;
    if (popup && panel) co_await FadeTogether(popup, panel, false, FadeOutDuration);
    if (panel) panel->Destroy();
}

Task<> UIPopupsSystem::CloseCurrentPopup() {
    co_await WaitForTopmost();
    if (const Ref<GameObject> popup = currentPopups_.back()) co_await popup->Get<PopupWindow>().Close();
}

Task<> UIPopupsSystem::Await(std::shared_ptr<Progress> progress, Task<> step) {
    co_await step;
    // A failed load completes both sources in the normal way, so the stored exception has to be
    // raised here.
    if (progress->failure) std::rethrow_exception(progress->failure);
}

void UIPopupsSystem::SingletonAwake() {
    for (const Ref<Canvas>& canvas :
         {PopupsCanvas, WorldSpaceCanvas, FullscreenCanvasWidth, FullscreenCanvasHeight}) {
        if (canvas) canvas->GetObject().KeepAcrossScenes();
    }
}

Task<> UIPopupsSystem::Open(std::string className, std::shared_ptr<Progress> progress, PopupAction init,
                            PopupAction onOpened) {
    ++windowCount_;
    co_await NextFrame();
    try {
        newest_ = Load(className, init);
    } catch (...) {
        --windowCount_;
        // Stored before the sources complete below, or a woken waiter would take the load for a
        // success.
        progress->failure = std::current_exception();
        VantrelAnalytics::Error(
            "popup.open", {{"window", className}, {"err", VantrelAnalytics::Describe(progress->failure)}});
        progress->MarkOpened();
        progress->MarkClosed();
        throw;
    }

    const Ref<PopupWindow> popup = newest_;
    co_await FadeIn(popup);
    // The popup joins its stack only after the fade-in, while its panel joined before it.
    currentPopups_.emplace_back(popup->GetObject());

    progress->MarkOpen(*popup);
    Log::Guarded([&] { onOpened(popup->GetObject()); });
    popup->opened_.SetResult();
}

PopupWindow& UIPopupsSystem::Load(const std::string& className, const PopupAction& init) const {
    const auto found = Templates().find("Popups/" + className);
    if (found == Templates().end()) {
        throw std::invalid_argument("There is no template 'Popups/" + className + "'");
    }
    GameObject& object = found->second.Instantiate();
    try {
        PopupWindow& popup = object.Get<PopupWindow>();
        init(object);
        popup.Init();
        // The canvas is chosen last, so `init` can still change the fields that `CanvasFor` reads.
        object.SetParent(&CanvasFor(popup), Keep::LocalPose);
        return popup;
    } catch (...) {
        object.Destroy();
        throw;
    }
}

Task<> UIPopupsSystem::FadeIn(Ref<PopupWindow> popup) {
    GameObject& object = popup->GetObject();
    if (!object.TryGet<CanvasGroup>()) object.Add<CanvasGroup>();
    GameObject& panel = AddStretched(*object.Parent(), "Panel");
    panel.Add<Image>(Colors::kClear);
    currentPanels_.emplace_back(panel);
    object.SetAsLastSibling();
    return FadeTogether(object, panel, true, FadeInDuration);
}

GameObject& UIPopupsSystem::CanvasFor(const PopupWindow& popup) const {
    if (popup.IsWorldSpace) return WorldSpaceCanvas->GetObject();
    if (!popup.Fullscreen) return PopupsCanvas->GetObject();
    return (popup.FixedType == FixedWindowType::Height ? FullscreenCanvasHeight : FullscreenCanvasWidth)
        ->GetObject();
}

// Looks again after each wait, because `newest_` may have changed: if B loads while A fades in,
// the wait for A leads on to B.
Task<> UIPopupsSystem::WaitForTopmost() {
    while (newest_ && !newest_->opened_.IsDone()) co_await newest_->opened_.GetTask();
    if (currentPopups_.empty()) throw std::logic_error("There is no popup to close");
}
