/*
 * Turns the text of a launch setting into a fault by exact, case-sensitive comparison, looking it
 * up on each call.
 */
#include "platform/sdk/stand_ins/fault.h"

#include "platform/launch_settings.h"

StandInFault ReadStandInFault(const std::string& key) {
    const std::string fault = LaunchSettings::Text(key);
    if (fault == "no_fill") return StandInFault::NoFill;
    if (fault == "show_error") return StandInFault::ShowError;
    return fault == "never_starts" ? StandInFault::NeverStarts : StandInFault::None;
}
