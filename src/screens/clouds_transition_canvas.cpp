/*
 * Slides a cover over the screen in Show and off again in Hide, while the UI layer or the camera
 * moves along. Show fixes the direction and the entry offset, and Hide reuses both, so the two
 * calls form a pair. State runs from Hidden through Starting, Waiting and Stopping back to Hidden,
 * and Show starts only from Hidden.
 */
#include "screens/clouds_transition_canvas.h"

#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/async/async_utils.h"
#include "gameplay/player/player_controller.h"
#include "ui/tween/tween_extensions.h"

void CloudsTransitionCanvas::Awake() {
    state = State::Hidden;
    startPos_ = MoveRoot->localPosition;
    // A new player's first transition is the way back.
    movingUIRootStartPos_ = MovingUIRoot->localPosition;
}

Task<> CloudsTransitionCanvas::Show(bool up) {
    // Returning here keeps up_ and entryOffset_ intact for the transition that is still running.
    if (state != State::Hidden) co_return;
    up_ = up;
    MoveRoot->SetActive(true);
    state = State::Starting;
    if (ShowClouds) StartClouds();

    // With a MoveAmount of 1000, going up brings the cover in from +1000 and Hide sends it out to
    // -1000.
    entryOffset_ = {0, up ? MoveAmount : -MoveAmount};
    sWhiteBack_ = Sequence(*this)
                      .Append(MoveCover(startPos_ + entryOffset_, startPos_, MoveEaseShow))
                      .AppendCallback([this] { state = State::Waiting; });
    if (up) {
        // A layer that is still sliding back is not at its rest.
        if (!sMovingUI_.IsActive()) movingUIRootStartPos_ = MovingUIRoot->localPosition;
        SlideUI(movingUIRootStartPos_, movingUIRootStartPos_ - Vec2{0, MovingUIAmount}, MovingUIDurationUp,
                MovingUIEaseUp);
    } else {
        RaiseCamera();
    }
    // Both Show and Hide await a copy, so the member stays available to the other.
    showTask_ = TweenExtensions::GetAwaiter(sWhiteBack_);
    co_await Task<>(showTask_);
}

Task<> CloudsTransitionCanvas::Hide() {
    co_await Task<>(showTask_);
    state = State::Stopping;
    if (ShowClouds) StopClouds().Forget();

    Sequence(sWhiteBack_).Kill(Completion::Complete);
    MoveRoot->SetActive(true);
    sWhiteBack_ = Sequence(*this)
                      .AppendInterval(HideHoldDuration)
                      .Append(MoveCover(startPos_, startPos_ - entryOffset_, MoveEaseHide))
                      .AppendCallback([this] { state = State::Hidden; });
    // Going up, Show has sunk the layer and the camera drops now. Going down, Show has raised the
    // camera and the layer returns now.
    if (up_) {
        DropCamera();
    } else {
        SlideUI(movingUIRootStartPos_ - Vec2{0, MovingUIAmount}, movingUIRootStartPos_, MovingUIDurationDown,
                MovingUIEaseDown);
    }
    // Only the cover is awaited. With the default durations it is gone after 0.2 + 0.3 = 0.5
    // seconds on the way down, while the layer slides for 1 second.
    co_await TweenExtensions::GetAwaiter(sWhiteBack_);
    MoveRoot->SetActive(false);
}

void CloudsTransitionCanvas::StartClouds() const {
    Clouds(!up_).GetObject().SetActive(false);
    ParticleSystem& clouds = Clouds(up_);
    clouds.GetObject().SetActive(true);
    clouds.Stop();
    clouds.Play();
}

Task<> CloudsTransitionCanvas::StopClouds() {
    co_await AsyncUtils::WaitForSeconds(CloudsHideDelay);
    Clouds(up_).Stop();
}

ParticleSystem& CloudsTransitionCanvas::Clouds(bool up) const {
    return up ? *ParticleSystemUp : *ParticleSystemDown;
}

Tween CloudsTransitionCanvas::MoveCover(Vec2 from, Vec2 to, Ease ease) const {
    // The cover jumps to its start as soon as the tween is created, even if an interval precedes
    // it in the sequence.
    MoveRoot->localPosition = from;
    return Tweens::LocalMove(*MoveRoot, to, up_ ? MoveDurationUp : MoveDurationDown).SetEase(ease);
}

void CloudsTransitionCanvas::SlideUI(Vec2 from, Vec2 to, float seconds, Ease ease) {
    // An older slide would otherwise keep writing the same position.
    sMovingUI_.Kill();
    MovingUIRoot->localPosition = from;
    sMovingUI_ = Tweens::LocalMove(*MovingUIRoot, to, seconds).SetEase(ease);
}

void CloudsTransitionCanvas::RaiseCamera() {
    cameraMove_.Kill();
    GameObject& camera = Vcam->GetObject();
    // Without a target to follow, the tween alone decides where the camera is. The player is
    // looked up again when the tween ends.
    Vcam->follow = nullptr;
    cameraMove_ = Tweens::Move(camera, camera.Position() + Vec2{0, VCamAmount}, VCamDurationDown)
                      .SetEase(VCamEaseDown)
                      .OnComplete([vcam = Vcam] { vcam->follow = PlayerController::instance().GetObject(); });
}

void CloudsTransitionCanvas::DropCamera() {
    cameraMove_.Kill();
    const Ref<GameObject> player = PlayerController::instance().GetObject();
    const Vec2 rest = Vcam->RestFor(player->Position());
    CutCameraTo(rest + Vec2{0, VCamAmount}, nullptr);
    cameraMove_ = Tweens::Move(Vcam->GetObject(), rest, VCamIDurationUp)
                      .SetEase(VCamEaseUp)
                      .OnComplete([this, rest, player] { CutCameraTo(rest, player); });
}

void CloudsTransitionCanvas::CutCameraTo(Vec2 position, Ref<GameObject> follow) const {
    // Target and position change while the camera is off, so it comes back on already in its new
    // place.
    Vcam->SetEnabled(false);
    Vcam->follow = follow;
    Vcam->GetObject().SetPosition(position);
    Vcam->SetEnabled(true);
}
