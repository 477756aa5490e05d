#pragma once

#include "engine/core/json.h"

/// What is visible now: {"time", "windows", "labels", "buttons", "player": {"x", "y", "alive"}}.
Json TakeSnapshot();
