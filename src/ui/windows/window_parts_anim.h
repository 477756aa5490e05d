#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

/// How a part enters and leaves. `FadeIn` only fills its duration.
enum class WindowAnimType { ScaleIn, FromRight, FromLeft, FromTop, FromBottom, FadeIn };

/// One animated element of a window. Times are seconds.
struct WindowPart {
    Ref<GameObject> Target = {};
    WindowAnimType Type = WindowAnimType::ScaleIn;
    /// The length of a slide in canvas units.
    float Amount = 0;
    /// Unset for the component's default.
    std::optional<::Ease> Ease = {};
    float Pre = 0;
    /// Negative for the component's default.
    float Dur = -1;
    float Post = 0;
    /// Recorded at the first opening.
    Vec2 origAnchoredPos = {0, 0};
};

/// Brings the elements of a window in and out, together or in turn, on unscaled time.
class WindowPartsAnim final : public Component {
public:
    /// Off puts the parts in place at once.
    bool OpenAnim = true;
    bool CloseAnim = true;
    float DefaultDuration = 0.5f;
    Ease DefaultEase = Ease::OutBounce;
    bool Parallel = false;
    std::vector<WindowPart> Parts;

    Task<> StartOpenAnim();
    /// A running open animation first jumps to its end.
    Task<> StartCloseAnim();

    void OnDisable() override;

private:
    void SetupAnimations(bool doOpen);
    static Tween GetTargetTween(const WindowPart& part, float duration, bool isOpen);

    Sequence sequence_;
    bool firstInitDone_ = false;
};
