/*
 * Describes the state's enums by name. A name's position must equal its enumerator's number, so
 * both lists have to change together.
 */
#include "foundation/edition/state.h"

StateValueType DescribeEnum(CameraPreset) {
    static constexpr std::string_view kNames[] = {"None", "_16_9", "_4_3", "_5_4"};
    return {StateValueKind::Enum, "CameraPreset", kNames};
}

StateValueType DescribeEnum(GreenScreenType) {
    static constexpr std::string_view kNames[] = {"None", "Black", "Green", "Magenta", "Blue", "Red", "Gray"};
    return {StateValueKind::Enum, "GreenScreenType", kNames};
}

State::State() : StateBase("State") {}
