/*
 * Demangles a type's name, falling back to the raw name, and strips it down.
 */
#include "foundation/helpers/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string SimpleTypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Cut first, as arguments may hold colons: "a::Box<b::Item>" becomes "Box".
    name = name.substr(0, name.find('<'));
    const size_t scopeEnd = name.rfind(':');
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}
