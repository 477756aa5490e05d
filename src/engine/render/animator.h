#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// One state of an animator. Times are seconds from its start.
struct AnimationClip {
    struct Frame {
        float time;
        Sprite sprite;
    };
    struct Cue {
        float time;
        std::string name;
    };

    float duration = 1;
    bool loop = false;
    /// The state that follows a clip that does not loop; without one its last pose stays.
    std::string next;
    /// In rising order; each shows until the next.
    std::vector<Frame> frames;
    /// These three change the pose that the object had when the animator started.
    Curve<Vec2> scale;
    Curve<Vec2> offset;
    /// Degrees anticlockwise.
    Curve<float> rotation;
    Curve<float> alpha;
    /// In rising order; raised through `Animator::onClipEvent`, in each round of a loop.
    std::vector<Cue> events;
};

/// Plays clips on its object's pose and on the `SpriteRenderer` beside it, in scaled time. It leaves alone
/// whatever none of its clips has keys for.
class Animator : public Component {
public:
    /// By state name.
    std::map<std::string, AnimationClip> clips;
    /// Played when it starts, unless another state was asked for before.
    std::string defaultState;
    /// The state that a trigger leads to, where that is not the state of the trigger's own name.
    std::map<std::string, std::string> triggers;
    float speed = 1;
    Event<const std::string&> onClipEvent;

    /// Starts a state from its beginning; its events come with the updates. An unknown name is ignored.
    void Play(const std::string& state);
    /// Plays the trigger's state, unless that is a loop that is playing already.
    void SetTrigger(const std::string& trigger);
    const std::string& State() const { return state_; }

    void Start() override;
    void Update() override { Advance(); }
    void LateUpdate() override { ApplyPose(); }

private:
    struct Pose {
        Vec2 position;
        Vec2 scale;
        float rotation;
    };
    /// What any clip animates.
    struct Channels {
        bool scale = false;
        bool offset = false;
        bool rotation = false;
        bool alpha = false;
    };

    void Advance();
    void ApplyPose();

    std::string state_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    /// Counts the calls of `Play`, to notice one made by a listener.
    int plays_ = 0;
    Pose rest_{};
    Channels animated_;
};
