#pragma once

class UISystem;

/// Says what this installation collects and where it goes, which depends on the hosts that are set.
void AddPrivacyNotice(UISystem& ui);
