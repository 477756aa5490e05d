#pragma once

#include <map>

#include "engine/scene/component.h"
#include "screens/missions/mission.h"

class Label;
class Slider;
class SmartButton;

/// One row of the missions window.
class MissionItemCanvas final : public Component {
public:
    Ref<Label> DescriptionText;
    Ref<Label> ProgressText;
    Ref<Label> RewardValueText;
    Ref<Slider> ProgressSlider;
    Ref<SmartButton> ClaimButton;
    /// Only the picture of the mission's own kind is shown.
    std::map<MissionKind, Ref<GameObject>> Icons;

    /// Shows the mission and follows its progress; null hides the row.
    void SetData(const MissionPtr& mission);
    void UpdateProgress() const;
    bool CanClaim() const { return mission_ && mission_->Completed(); }
    void ClickClaim();

private:
    MissionPtr mission_;
};
