#pragma once

#include <functional>
#include <string>

/// Runs the trial in a copy of this process and returns its text, so that the game here stays as it was.
/// What the trial throws is thrown here as a `std::runtime_error`.
std::string WhatIf(const std::function<std::string()>& trial);
