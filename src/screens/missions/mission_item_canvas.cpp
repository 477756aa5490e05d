/*
 * Shows one mission in a row and lets the player claim it. `SetData` binds the row and follows
 * `OnProgress`, which redraws the numbers and the button, and a claim binds the row to the
 * replacement at once.
 */
#include "screens/missions/mission_item_canvas.h"

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "screens/missions/missions_system.h"
#include "screens/ui_utils.h"
#include "ui/widgets/smart_button.h"

void MissionItemCanvas::SetData(const MissionPtr& mission) {
    // Otherwise the row would go on redrawing for its former mission.
    if (mission_) mission_->OnProgress.Unsubscribe(*this);
    mission_ = mission;
    GetObject().SetActive(mission != nullptr);
    if (!mission) return;

    DescriptionText->text = mission->Description();
    RewardValueText->text = std::to_string(mission->Reward);
    for (const auto& [kind, icon] : Icons) icon->SetActive(kind == mission->Kind());
    // Draws the present state, since the event reports only later changes.
    UpdateProgress();
    mission->OnProgress.Subscribe(*this, [this] { UpdateProgress(); });
}

void MissionItemCanvas::UpdateProgress() const {
    if (!mission_) return;
    ProgressText->text = fmt::format("{}/{}", mission_->Progress(), mission_->Target);
    ProgressSlider->SetValue(mission_->Value());
    if (CanClaim()) {
        ClaimButton->SetText("claim").SetMode(ButtonMode::CallToAction);
    } else {
        ClaimButton->SetText("reward").SetMode(ButtonMode::Inactive);
    }
}

void MissionItemCanvas::ClickClaim() {
    if (!CanClaim()) return;
    UIUtils::PlayGetItemSound();
    // When the pool has run out, the replacement is null and the row disappears.
    SetData(MissionsSystem::Instance().ClaimReward(*mission_));
}
