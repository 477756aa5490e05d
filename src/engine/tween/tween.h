#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace detail {
class Timeline;
}

enum class LoopType {
    Restart,
    /// Back and forth; each way counts as one loop.
    Yoyo,
    /// Each loop goes on from where the last ended.
    Incremental,
};

/// Whether a killed tween first jumps to its end and runs its callbacks.
enum class Completion { Skip, Complete };

/// A handle to a change over time. The tween plays by itself, on scaled time, and ends when it completes, is
/// killed or loses its owner. An empty or ended handle ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Timeline> timeline);

    /// `OutQuad` by default, `Linear` for a sequence.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// Takes the given value as an offset from the one at the start.
    Tween SetRelative() const;
    /// Swaps the ends: jumps to the given value at once and goes from there to the present one.
    Tween From() const;

    // Each replaces the earlier callback of its kind.
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs however the tween ends, unless its owner has ended.
    Tween OnKill(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    /// An endless tween has no end to jump to and just stops.
    void Kill(Completion completion = Completion::Skip) const;

    /// Not yet ended; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Whether it reached its end, by playing or by a kill with completion.
    bool IsComplete() const;
    /// Seconds over all loops, without the delay.
    float Duration() const;

    /// Whether both handles stand for the same tween.
    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;
    std::shared_ptr<detail::Timeline> timeline_;
};

/// Tweens and callbacks on one time line. A tween put into it is played by the sequence alone, and takes its
/// start value when its turn comes.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// A new, playing sequence; left empty, it completes at its first update.
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};
