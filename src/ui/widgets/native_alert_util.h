#pragma once

#include <string>

#include "engine/async/task.h"

/// The system's alert dialogs as things to await.
namespace NativeAlertUtil {

/// True when the player pressed the right button; false for the left, or when no dialog could be shown.
Task<bool> ShowTwoButtonAlert(std::string title, std::string message, std::string leftBtnText,
                              std::string rightBtnText);

/// Finishes when the player dismisses the dialog, or at once when none could be shown.
Task<> Alert(std::string title, std::string message);

}  // namespace NativeAlertUtil
