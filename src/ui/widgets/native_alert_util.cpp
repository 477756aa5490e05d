/*
 * Wraps the system's alert dialogs in tasks that end with the player's answer.
 */
#include "ui/widgets/native_alert_util.h"

#include <utility>

#include "foundation/helpers/os_utils.h"
#include "platform/native_alert.h"

namespace NativeAlertUtil {

Task<bool> ShowTwoButtonAlert(std::string title, std::string message, std::string leftBtnText,
                              std::string rightBtnText) {
    // Android puts the first button on the right.
    const int yesIndex = OSUtils::IsAndroid() ? 0 : 1;
    // After the swap, index 0 on Android carries the caller's right button; elsewhere that button
    // keeps index 1, so one comparison serves both.
    if (yesIndex == 0) std::swap(leftBtnText, rightBtnText);
    const auto dialog = NativeAlert::ShowTwoButtons(title, message, leftBtnText, rightBtnText);
    co_return dialog&& co_await *dialog == yesIndex;
}

Task<> Alert(std::string title, std::string message) {
    if (const auto dialog = NativeAlert::Show(title, message)) co_await *dialog;
}

}  // namespace NativeAlertUtil
