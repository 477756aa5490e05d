#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"

/// Saved missions name their kind by these numbers.
enum class MissionKind {
    CollectDots = 0,
    CollectStars = 1,
    OpenChests = 2,
    CollectAllDots = 3,
    WinLevel = 4
};

class Mission;
using MissionPtr = std::shared_ptr<Mission>;

/// A count to reach, and the coins that it pays.
class Mission : public Object {
public:
    using Ladder = std::optional<std::vector<int>>;

    int Target = 0;
    /// In coins.
    int Reward = 0;
    /// Raised once, when the progress reaches the target.
    Event<Mission&> OnComplete;
    Event<> OnProgress;

    /// Takes the kind's ladder, and the first target and reward where none is set.
    void Init();

    int Progress() const { return progress_; }
    /// Stops at the target; a completed mission ignores it.
    void SetProgress(int progress);
    void OneProgressMade() { SetProgress(progress_ + 1); }
    bool Completed() const { return progress_ >= Target; }
    /// The progress from 0 to 1.
    float Value() const;

    virtual MissionKind Kind() const = 0;
    virtual std::string Description() const = 0;
    /// The rising targets of this kind's missions, if it has more than one.
    virtual Ladder GetNextTargets() const = 0;
    /// Starts to count.
    virtual void Start() = 0;
    void Stop() { counting_.Renew(); }
    /// The same kind of mission with the next target, or null at the end of the ladder.
    MissionPtr GetNextMission() const;

    virtual Json ToJson() const;
    /// Throws when a field is missing or makes no sense.
    virtual void ReadJson(const Json& json);

protected:
    /// Owns the subscriptions that `Start` makes.
    const Object& Counting() const { return counting_; }

private:
    virtual MissionPtr CreateSameKind() const = 0;

    int progress_ = 0;
    std::vector<int> rewards_{25, 50};
    Ladder nextTargets_;
    Lifetime counting_;
};

/// The base of the kind `T`.
template <class T, MissionKind kKind>
class MissionOf : public Mission {
public:
    MissionKind Kind() const final { return kKind; }

private:
    MissionPtr CreateSameKind() const final { return std::make_shared<T>(); }
};
