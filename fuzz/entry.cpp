/*
 * Passes each libFuzzer input to `Fuzz` as a view over the same bytes, uncopied, so the view is
 * good only during the call.
 */
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
