#pragma once

#include <string>

/// The mediation SDK's application key, a secret. On Android a dated experiment may choose variant B or C;
/// its settings are stored once its start date has come, and decide from then on.
std::string GetAppKey();
