#pragma once

#include <string>

#include "engine/async/task.h"

namespace SceneUtils {

/// Loads a scene on top of the open ones unless it is loaded already, and gives its name. Without `async` the
/// caller goes on a frame after the load, when the scene's objects have started.
Task<std::string> LoadSceneAdditiveIfNeeded(std::string name, bool setActive = false, bool async = false);

}  // namespace SceneUtils
