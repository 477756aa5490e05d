#pragma once

#include "engine/scene/component.h"

/// Marks spikes that react to a passing player; it has no behaviour.
class NearSpikes final : public Component {};
