#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/devpanel/input_type.h"

class UISegment;

struct AdminParameter {
    InputType type;
    std::string name;
    /// Only text may do without.
    std::any defaultValue = {};
};

/// One value for each parameter.
using AdminArguments = std::vector<std::any>;

struct AdminOperation {
    std::string name;
    std::function<void(const AdminArguments&)> invoke;
    std::vector<AdminParameter> parameters = {};
};

struct AdminProperty {
    InputType type;
    std::string name;
    std::function<std::any()> get;
    std::function<void(const std::any&)> set;
};

/// An object's admin members: what it offers in the developer panel, in the order it is listed.
struct AdminMembers {
    std::vector<AdminOperation> operations = {};
    std::vector<AdminProperty> properties = {};
};

/// Appends a control for each member; the controls do nothing once the instance has ended. Reports the first
/// member that has no editor, stops there and returns false.
bool AppendAdminMembers(UISegment& parent, const Object& instance, const AdminMembers& members);
