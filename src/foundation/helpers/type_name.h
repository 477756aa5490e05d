#pragma once

#include <string>
#include <typeinfo>

/// A type's own name, without namespaces and template arguments.
std::string SimpleTypeName(const std::type_info& type);
