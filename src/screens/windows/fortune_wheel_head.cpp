/*
 * Plays a tick when a slice leaves the pointer's trigger, but only while the wheel is spinning.
 */
#include "screens/windows/fortune_wheel_head.h"

#include "screens/windows/spin_wheel_canvas.h"
#include "services/audio/audio_system.h"

void FortuneWheelHead::OnTriggerExit2D(Collider2D& /*slice*/) {
    if (wheelCanvas->spinning) AudioSystem::Play("ui-wheel-tick");
}
