#pragma once

#include "foundation/state/infra_state.h"
#include "foundation/state/state_base.h"
#include "foundation/state/state_property.h"

/// The camera's aspect preset.
enum class CameraPreset { None = 0, _16_9 = 1, _4_3 = 2, _5_4 = 3 };
StateValueType DescribeEnum(CameraPreset);

/// A plain background colour for screen recordings.
enum class GreenScreenType { None = 0, Black = 1, Green = 2, Magenta = 3, Blue = 4, Red = 5, Gray = 6 };
StateValueType DescribeEnum(GreenScreenType);

/// The root of the game's persistent state, reached through `V::State()`.
class State final : public StateBase {
public:
    State();

    InfraState Infra{this};
    BoolStateProperty RecordMode{this, "record_mode"};
    BoolStateProperty RecordMode_ShowScreens{this, "record_mode.show_screens"};
    EnumStateProperty<::CameraPreset> CameraPreset{this, "cam.preset"};
    EnumStateProperty<GreenScreenType> GreenScreen{this, "green_screen"};
    BoolStateProperty CubeNumbers{this, "cube_numbers", [] { return true; }};
    BoolStateProperty TightView{this, "tight_view"};
    BoolStateProperty BonusChestGranted{this, "bonus_chest_granted"};
    IntStateProperty Coins{this, "coins"};
    /// Revives allowed in one level.
    IntStateProperty MaxRevives{this, "max_revives", [] { return 1; }};
};
