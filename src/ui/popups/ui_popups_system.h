#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object_template.h"
#include "foundation/bootstrap/singleton.h"
#include "ui/popups/popup_window.h"

/// Loads popups from templates, fades each in over a darkening panel, and closes them last in, first out.
class UIPopupsSystem final : public SingletonDontDestroy<UIPopupsSystem> {
    /// How far one requested popup has come.
    struct Progress : std::enable_shared_from_this<Progress> {
        /// The popup has faded in; its close is followed from now on.
        void MarkOpen(PopupWindow& popup);
        void MarkOpened() const { opened.SetResult(); }
        void MarkClosed() const { closed.SetResult(); }

        CompletionSource<> opened;
        CompletionSource<> closed;
        std::exception_ptr failure;
        Ref<PopupWindow> window;
    };

public:
    /// Follows one popup. Its waits fail when the popup could not be loaded.
    template <class T>
    class WindowHandle {
    public:
        explicit WindowHandle(std::shared_ptr<Progress> progress) : progress_(std::move(progress)) {}

        /// Empty until the popup has opened.
        Ref<T> Window() const { return static_cast<T*>(progress_->window.Get()); }

        Task<> WaitForOpen() const { return Await(progress_, progress_->opened.GetTask()); }
        Task<> WaitForClose() const { return Await(progress_, progress_->closed.GetTask()); }
        /// What `getter` reads from the popup after its close.
        template <class Getter>
        Task<std::invoke_result_t<Getter, T&>> WaitForClose(Getter getter) const {
            return ReadAfterClose(*this, std::move(getter));
        }

    private:
        template <class Getter>
        static Task<std::invoke_result_t<Getter, T&>> ReadAfterClose(WindowHandle handle, Getter getter) {
            co_await handle.WaitForClose();
            co_return getter(*handle.Window());
        }

        std::shared_ptr<Progress> progress_;
    };

    Ref<Canvas> PopupsCanvas;
    Ref<Canvas> WorldSpaceCanvas;
    Ref<Canvas> FullscreenCanvasWidth;
    Ref<Canvas> FullscreenCanvasHeight;
    /// Unscaled seconds.
    float FadeInDuration = 0.2f;
    float FadeOutDuration = 0.2f;

    /// Makes a template loadable under a name such as "Popups/OfferPopup".
    static void RegisterTemplate(std::string resourceName, ObjectTemplate popupTemplate);

    /// Opens the template "Popups/" + `windowClassName`. `init` runs before anything is shown, `onOpened`
    /// after the fade-in. The background is always darkened.
    template <class T>
    WindowHandle<T> OpenPopup(std::string windowClassName, std::function<void(T&)> onOpened = {},
                              bool /*darkenBackground*/ = true, std::function<void(T&)> init = {}) {
        const auto progress = std::make_shared<Progress>();
        Open(std::move(windowClassName), progress, OnPopup(std::move(init)), OnPopup(std::move(onOpened)))
            .Forget();
        return WindowHandle<T>(progress);
    }

    /// The same for the template named after the class.
    template <class T>
    WindowHandle<T> OpenPopup(std::function<void(T&)> onOpened = {}, bool darkenBackground = true,
                              std::function<void(T&)> init = {}) {
        return OpenPopup<T>(SimpleTypeName(typeid(T)), std::move(onOpened), darkenBackground,
                            std::move(init));
    }

    /// Fades out the topmost popup and its panel. Both of these fail when no popup is up.
    Task<> ClosePopup();
    /// Closes the topmost popup through its own `Close`.
    Task<> CloseCurrentPopup();

    /// Whether a popup has been requested and not yet closed.
    bool HasOpenWindows() const { return windowCount_ > 0; }

private:
    using PopupAction = std::function<void(GameObject&)>;

    /// The answer throws for a popup that is no `T`, also without an action.
    template <class T>
    static PopupAction OnPopup(std::function<void(T&)> action) {
        return [action = std::move(action)](GameObject& object) {
            T& popup = object.Get<T>();
            if (action) action(popup);
        };
    }

    static Task<> Await(std::shared_ptr<Progress> progress, Task<> step);

    void SingletonAwake() override;
    Task<> Open(std::string className, std::shared_ptr<Progress> progress, PopupAction init,
                PopupAction onOpened);
    PopupWindow& Load(const std::string& className, const PopupAction& init) const;
    Task<> FadeIn(Ref<PopupWindow> popup);
    GameObject& CanvasFor(const PopupWindow& popup) const;
    /// Finishes when no popup is fading in; throws if none is open then.
    Task<> WaitForTopmost();

    int windowCount_ = 0;
    std::vector<Ref<GameObject>> currentPopups_;
    std::vector<Ref<GameObject>> currentPanels_;
    Ref<PopupWindow> newest_;
};
