/*
 * Turns a count into a badge's visibility and text, writing the text even while the badge is
 * hidden.
 */
#include "screens/notification_alert.h"

#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/game_object.h"

void NotificationAlert::SetValue(int count) {
    GetObject().SetActive(count > 0);
    TextCount->text = std::to_string(count);
}
