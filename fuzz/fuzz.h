#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

/// Feeds one input to the code under test. An exception that leaves it is a finding.
void Fuzz(std::string_view input);

/// A broken promise is a finding too.
inline void Require(bool promise) {
    if (!promise) __builtin_trap();
}

/// False when the reader refuses its input by throwing, as it may.
template <class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
