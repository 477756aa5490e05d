/*
 * Shows the busy overlay at the first marker and hides it at the last.
 */
#include "ui/screens/busy_marker.h"

#include "ui/screens/base_ui_system.h"

void BusyMarker::FirstCreated() {
    if (BaseUISystem* ui = BaseUISystem::TryInstance()) ui->ShowBusy();
}

void BusyMarker::LastDisposed() {
    if (BaseUISystem* ui = BaseUISystem::TryInstance()) ui->HideBusy();
}
