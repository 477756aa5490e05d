/*
 * Fills the rows of the missions window from the active missions and leads a new player through
 * the first claim. `Awake` collects the rows once, and each `OnEnable` binds every row to the slot
 * of the same index. The tutorial starts after that, because it asks the first row whether there
 * is something to claim.
 */
#include "screens/missions/missions_canvas.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "foundation/async/async_utils.h"
#include "gameplay/game.h"
#include "screens/missions/mission_item_canvas.h"
#include "screens/missions/missions_system.h"
#include "screens/ui_system.h"

namespace {

constexpr float kTutorialDelaySec = 0.1f;

}  // namespace

void MissionsCanvas::Awake() {
    VWindow::Awake();
    // Rows of empty slots are inactive, and a search of active objects alone would miss them.
    for (auto* row : GetObject().FindAllInChildren<MissionItemCanvas>(Inactive::Include)) {
        missionItems_.emplace_back(row);
    }
    MissionsSystem::Instance().OnMissionComplete.Subscribe(*this,
                                                           [this](auto, auto) { UpdateAllDoneNotice(); });
}

void MissionsCanvas::OnEnable() {
    VWindow::OnEnable();
    const std::vector<MissionPtr>& slots = MissionsSystem::Instance().ActiveMissions;
    // `at` throws if the scene has more rows than there are slots.
    for (std::size_t i = 0; i < missionItems_.size(); ++i) missionItems_[i]->SetData(slots.at(i));
    UpdateAllDoneNotice();
    if (Game::Instance().TutorialActive.Value()) RunTutorial().Forget();
}

void MissionsCanvas::UpdateAllDoneNotice() const {
    const auto isEmpty = [](const MissionPtr& slot) { return !slot; };
    // `ClaimReward` fills the slot before it raises its event, so a replacement already keeps the
    // notice hidden.
    AllDoneNotice->SetActive(std::ranges::all_of(MissionsSystem::Instance().ActiveMissions, isEmpty));
}

Task<> MissionsCanvas::RunTutorial() {
    co_await EndWith(Showing());
    co_await WaitForOpened();
    co_await AsyncUtils::WaitForSeconds(kTutorialDelaySec);

    // There is nothing to claim after a restart in the middle of the tutorial, or after a quick click.
    if (!IsLeaving() && missionItems_.front()->CanClaim()) co_await TeachClaiming();
    // Asked again, because the window may have begun to leave while the claim was being taught.
    if (!IsLeaving()) co_await UISystem::Instance().TutorialAction(GetObject(), CloseBtn);
}

Task<> MissionsCanvas::TeachClaiming() {
    // The other rows would move up into the place of the lifted one.
    MissionsGroup->SetEnabled(false);
    FirstMissionBGImage->GetObject().SetActive(true);
    co_await UISystem::Instance().TutorialAction(GetObject(), missionItems_.front()->GetObject());
    FirstMissionBGImage->GetObject().SetActive(false);
    MissionsGroup->SetEnabled(true);
}
