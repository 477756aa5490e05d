#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace detail {

/// What a `Tween` handle points at: the timing, looping and callbacks that values and sequences share.
class Timeline {
public:
    Timeline(ObjectId ownerId, float loopSeconds, Ease defaultEase)
        : owner(ownerId), loopSec(loopSeconds), ease(defaultEase) {}
    virtual ~Timeline() = default;

    bool IsActive() const { return !ended_ && owner.IsAlive(); }
    bool IsComplete() const { return complete_; }
    /// Over all loops, without the delay; infinite for an endless one.
    float Duration() const;

    /// Plays on by that much, and ends on reaching the end.
    void Advance(float seconds);
    /// Shows the moment `time` after the delay, running the callbacks on the way.
    void Seek(float time);
    void Kill(Completion completion);
    /// Lets a looping sequence run this one's callbacks again.
    void Rearm();

    virtual void SwapEnds() {}

    ObjectId owner;
    float loopSec;
    Ease ease;
    float overshoot = kDefaultOvershoot;
    float delaySec = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    std::function<void()> onComplete;
    std::function<void()> onKill;

protected:
    /// Applies the eased `progress` of one loop, after `laps` whole incremental loops.
    virtual void Show(float progress, int laps) = 0;
    virtual void BeginLoop() {}
    virtual void End();

private:
    friend class SequenceTimeline;

    void ShowLoop(float fraction);
    void Notify(const std::function<void()>& callback) const;

    double elapsedSec_ = 0;
    int loop_ = 0;
    bool complete_ = false;
    bool ended_ = false;
};

/// Moves up to four numbers.
class ValueTimeline final : public Timeline {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;
    /// The value at a progress, given both ends.
    using Path = std::function<Vec4(Vec4 from, Vec4 to, float progress)>;

    ValueTimeline(ObjectId ownerId, Getter get, Setter set, Vec4 to, float seconds, Path path);
    void SwapEnds() override;

private:
    void ReadStart();
    void Show(float progress, int laps) override;

    Getter get_;
    Setter set_;
    Path path_;
    Vec4 from_;
    Vec4 to_;
    bool startKnown_ = false;
};

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(ObjectId ownerId) : Timeline(ownerId, 0, Ease::Linear) {}

    void Insert(float atSec, const std::shared_ptr<Timeline>& child);
    void Insert(float atSec, std::function<void()> callback);

    /// Where `Join` puts its tween.
    float lastAppendSec = 0;

private:
    struct Step {
        float atSec = 0;
        std::shared_ptr<Timeline> child;
        std::function<void()> callback;
        bool reached = false;
    };

    void Add(Step step, float endSec);
    void Show(float progress, int laps) override;
    void PlayForwardTo(float time);
    void PlayBackTo(float time);
    void BeginLoop() override;
    void End() override;

    /// By starting time, then in the order they were added.
    std::vector<Step> steps_;
    float shownSec_ = 0;
};

/// Hands a new timeline to the frame loop.
void Autoplay(std::shared_ptr<Timeline> timeline);

}  // namespace detail
