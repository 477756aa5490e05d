#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Which side a full-screen popup is fitted by.
enum class FixedWindowType { Width, Height, Mixed };

/// The root of a popup that `UIPopupsSystem` loads and stacks. An override of a hook calls the base version.
class PopupWindow : public Component {
public:
    bool IsWorldSpace = false;
    bool Fullscreen = false;
    FixedWindowType FixedType = FixedWindowType::Width;
    /// Raised in the popup's first frame. Waking drops the listeners of all three events.
    Event<> onOpen;
    Event<> onCloseBegin;
    /// Raised after the fade-out, before the object is destroyed.
    Event<> onCloseEnd;

    /// Fades the top of the stack out and destroys this popup. It waits for the fade-in to end first, and a
    /// second close joins the first.
    Task<> Close();
    void CloseNoAsync() { Close().Forget(); }
    /// Called before anything of the popup is shown.
    void Init() { OnOpened(); }

    void Awake() override;
    void Start() override;

protected:
    virtual void OnOpened() {}
    /// Whether the game clock stands still while the popup is up.
    virtual bool ShouldPauseGame() const { return false; }

private:
    friend class UIPopupsSystem;

    Task<> RunClose();

    CompletionSource<> opened_;
    std::optional<Task<>> closing_;
    bool pausedGame_ = false;
};
