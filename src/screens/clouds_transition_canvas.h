#pragma once

#include "engine/async/task.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

class ParticleSystem;
class VirtualCamera;

/// The cloud cover under which the lobby and a level change places. "Up" is the way into a level and "down"
/// the way back. Durations are seconds of game time.
class CloudsTransitionCanvas final : public Component {
public:
    enum class State { Hidden, Starting, Waiting, Stopping };

    /// Whether the particle effects play, and for how long after the uncovering has begun.
    bool ShowClouds = true;
    float CloudsHideDelay = 0.2f;
    Ref<ParticleSystem> ParticleSystemUp;
    Ref<ParticleSystem> ParticleSystemDown;

    /// The cover, and how many canvas units above and below its rest it is off the screen.
    Ref<GameObject> MoveRoot;
    float MoveAmount = 1000;
    float MoveDurationUp = 0.5f;
    float MoveDurationDown = 0.3f;
    float HideHoldDuration = 0.2f;
    Ease MoveEaseShow = Ease::InCubic;
    Ease MoveEaseHide = Ease::OutCubic;

    /// The layer that sinks by `MovingUIAmount` canvas units on the way into a level.
    Ref<GameObject> MovingUIRoot;
    float MovingUIAmount = 2000;
    float MovingUIDurationUp = 1;
    float MovingUIDurationDown = 1;
    Ease MovingUIEaseUp = Ease::InQuad;
    Ease MovingUIEaseDown = Ease::OutQuad;

    /// The camera that drops onto the player from `VCamAmount` world units above, and rises by as much.
    Ref<VirtualCamera> Vcam;
    float VCamAmount = 2000;
    float VCamIDurationUp = 1;
    float VCamDurationDown = 1;
    Ease VCamEaseUp = Ease::InQuad;
    Ease VCamEaseDown = Ease::OutQuad;

    State state = State::Hidden;

    /// Finishes when the screen is covered; at once while a transition is running.
    Task<> Show(bool up);
    /// Finishes when the cover has left the screen, the way it was travelling.
    Task<> Hide();

    void Awake() override;

private:
    void StartClouds() const;
    Task<> StopClouds();
    ParticleSystem& Clouds(bool up) const;
    Tween MoveCover(Vec2 from, Vec2 to, Ease ease) const;
    void SlideUI(Vec2 from, Vec2 to, float seconds, Ease ease);
    void RaiseCamera();
    void DropCamera();
    void CutCameraTo(Vec2 position, Ref<GameObject> follow) const;

    bool up_ = false;
    Vec2 startPos_{0, 0};
    /// From the cover's rest to where it comes from; it leaves to the opposite side.
    Vec2 entryOffset_{0, 0};
    Vec2 movingUIRootStartPos_{0, 0};
    Sequence sWhiteBack_;
    Tween sMovingUI_;
    Tween cameraMove_;
    Task<> showTask_;
};
