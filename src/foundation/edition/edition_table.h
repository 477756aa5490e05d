#pragma once

#include <string>

/// Fills the edition's own fields of `AppInfo`; an identifier that is no edition leaves them empty. App keys
/// and ad units come from the launch settings.
void ApplyEditionTable(const std::string& identifier);
