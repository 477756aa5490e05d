#pragma once

#include "ui/windows/v_window.h"

/// Asks before a level is left. Closes with true to leave it.
class ConfirmExitCanvas final : public VWindow {};
