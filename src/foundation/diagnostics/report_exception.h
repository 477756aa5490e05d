#pragma once

#include <exception>
#include <string>

/// Sends the analytics error "ex.<suffix>", for templates whose headers must not include the analytics.
/// Thread safe.
void ReportException(const std::string& suffix, const std::exception_ptr& failure);
