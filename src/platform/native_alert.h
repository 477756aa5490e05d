#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

/// The system's alert dialogs. Each gives the index of the button pressed, or nothing when no dialog can be
/// shown because the app is quitting.
namespace NativeAlert {

/// With one button, the object "OkBtn".
std::optional<Task<int>> Show(std::string title, std::string message);

/// With "CancelBtn" on the left, the first, and "OkBtn" on the right.
std::optional<Task<int>> ShowTwoButtons(std::string title, std::string message, std::string firstCaption,
                                        std::string secondCaption);

}  // namespace NativeAlert
