/*
 * Keeps one InfraState reachable through a static pointer, which the constructor sets and the
 * destructor clears, and supplies the defaults of the audio, music and haptic switches from the
 * configuration at the time they are asked for.
 */
#include "foundation/state/infra_state.h"

#include <stdexcept>

#include "config/rc_base.h"

InfraState::InfraState(StateBase* parent) : StateBase("InfraState", parent) {
    if (instance_) throw std::logic_error("More than one instance of InfraState exists");
    instance_ = this;
}

InfraState::~InfraState() {
    instance_ = nullptr;
}

InfraState& InfraState::Instance() {
    if (!instance_) throw std::logic_error("There is no instance of InfraState");
    return *instance_;
}

bool InfraState::AudioOnByDefault() {
    return RCBase::conf().audio_on_default;
}

bool InfraState::MusicOnByDefault() {
    return RCBase::conf().music_on_default;
}

bool InfraState::HapticOnByDefault() {
    return RCBase::conf().haptic_on_default2;
}
