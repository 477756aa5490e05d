#pragma once

#include <cstdlib>

/// True when `tools/abuse.sh` runs the test; CTest runs the short forms.
inline bool IsLongForm() {
    return std::getenv("QUILLOMAR_LONG_ABUSE") != nullptr;
}
