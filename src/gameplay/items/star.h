/*
 * Gives stars a component type of their own, with the behaviour of PickupVisual unchanged.
 */
#pragma once

#include "gameplay/items/pickup_visual.h"

class Star final : public PickupVisual {};
