#pragma once

#include <string>

/// How a desktop stand-in has been told to fail.
enum class StandInFault { None, NoFill, ShowError, NeverStarts };

/// Reads a launch setting that is "no_fill", "show_error" or "never_starts"; anything else is no fault.
StandInFault ReadStandInFault(const std::string& key);
