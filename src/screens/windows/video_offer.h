#pragma once

#include "engine/async/task.h"

/// Whether a button may offer a rewarded video. Editor mode asks the ad network only with `validateInEditor`.
Task<bool> CanOfferVideo(bool validateInEditor);
