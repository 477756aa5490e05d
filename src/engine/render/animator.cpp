/*
 * Runs the current clip's clock, raises the cues it passes and writes the pose for that time. The
 * clock moves in the update and the pose is written in the late update, computed from the rest
 * pose taken at the start, so that changes do not pile up over frames. State changes go through
 * `Play`, which rewinds both clock and cue index.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

void Animator::Play(const std::string& state) {
    if (!clips.contains(state)) return;
    state_ = state;
    time_ = 0;
    nextEvent_ = 0;
    ++plays_;
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto mapped = triggers.find(trigger);
    const std::string& state = mapped == triggers.end() ? trigger : mapped->second;
    // Without a state there is no clip to look up, so that is tested first. A clip that does not
    // loop starts over.
    if (state_.empty() || state != state_ || !clips.at(state_).loop) Play(state);
}

void Animator::Start() {
    const GameObject& object = GetObject();
    rest_ = {object.localPosition, object.localScale, object.localRotation};
    // A channel that one clip animates is written under every clip, so a clip without keys for it
    // brings back the rest value.
    for (const auto& [name, clip] : clips) {
        animated_.scale |= !clip.scale.IsEmpty();
        animated_.offset |= !clip.offset.IsEmpty();
        animated_.rotation |= !clip.rotation.IsEmpty();
        animated_.alpha |= !clip.alpha.IsEmpty();
    }
    if (state_.empty()) Play(defaultState);
}

void Animator::Advance() {
    if (state_.empty()) return;
    const AnimationClip& clip = clips.at(state_);
    time_ += Time::Delta() * speed;
    const bool ended = time_ >= clip.duration;

    const int plays = plays_;
    // Once the clip has ended, its remaining cues are all raised, even those timed past its
    // duration.
    while (nextEvent_ < clip.events.size() && (ended || clip.events[nextEvent_].time <= time_)) {
        onClipEvent.Raise(clip.events[nextEvent_++].name);
        // The listener started a state, so the clock and index now belong to that one and must not
        // be touched.
        if (plays_ != plays) return;
    }
    if (!ended) return;

    if (clip.loop && clip.duration > 0) {
        // Keeps the overshoot: with a duration of 0.5, a time of 0.6 becomes 0.1.
        time_ = std::fmod(time_, clip.duration);
        nextEvent_ = 0;
    } else {
        time_ = clip.duration;
        // If there is no such state this changes nothing: the clock stays at the end, and the
        // used-up cue index keeps cues from repeating.
        Play(clip.next);
    }
}

void Animator::ApplyPose() {
    if (state_.empty()) return;
    const AnimationClip& clip = clips.at(state_);
    GameObject& object = GetObject();
    if (animated_.scale) object.localScale = rest_.scale * clip.scale.At(time_, {1, 1});
    if (animated_.offset) object.localPosition = rest_.position + clip.offset.At(time_, {0, 0});
    if (animated_.rotation) object.localRotation = rest_.rotation + clip.rotation.At(time_);

    auto* renderer = object.TryGet<SpriteRenderer>();
    if (!renderer) return;
    if (animated_.alpha) renderer->color.a = clip.alpha.At(time_, 1);
    for (const AnimationClip::Frame& frame : clip.frames) {
        if (frame.time <= time_) renderer->sprite = frame.sprite;
    }
}
