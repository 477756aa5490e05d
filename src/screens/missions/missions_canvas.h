#pragma once

#include <vector>

#include "ui/windows/v_window.h"

class Image;
class MissionItemCanvas;
class VerticalLayoutGroup;

/// The missions window: a row for each active mission.
class MissionsCanvas final : public VWindow {
public:
    Ref<VerticalLayoutGroup> MissionsGroup;
    /// Shown behind the first row while the tutorial points at it.
    Ref<Image> FirstMissionBGImage;
    Ref<GameObject> CloseBtn;
    /// Takes the place of the rows once every mission has been claimed.
    Ref<GameObject> AllDoneNotice;

    void Awake() override;
    void OnEnable() override;

private:
    void UpdateAllDoneNotice() const;
    Task<> RunTutorial();
    Task<> TeachClaiming();

    std::vector<Ref<MissionItemCanvas>> missionItems_;
};
