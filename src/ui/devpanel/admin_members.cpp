/*
 * Turns an object's registered operations and properties into panel controls: a button for an
 * operation without parameters, a group of inputs with an Execute button for one that has them,
 * and a single input for a property. The callbacks hold copies of the registered functions, so
 * they do not depend on the AdminMembers passed in. Operations are listed before properties.
 */
#include "ui/devpanel/admin_members.h"

#include <exception>
#include <memory>
#include <utility>

#include "services/analytics/vantrel_analytics.h"
#include "ui/devpanel/group_segment.h"
#include "ui/devpanel/ui_segment_extensions.h"

using UISegmentExtensions::AppendButton;
using UISegmentExtensions::AppendInput;

namespace {

/// Whose members are being listed.
struct Instance {
    // The callbacks keep this instead of a pointer, so that they can ask whether the object is
    // alive before each use.
    ObjectId id;
    std::string typeName;
};

/// For a catch block. `kind` says whether `member` is a method or a property.
void ReportInvalid(const Instance& instance, const char* kind, const std::string& member,
                   const InputType& type) {
    VantrelAnalytics::Error("admin.invalid_admin_op",
                            {{"instanceType", instance.typeName},
                             {kind, member},
                             {"propertyType", type.name},
                             {"err", VantrelAnalytics::Describe(std::current_exception())}});
}

bool AppendOperation(UISegment& parent, const Instance& instance, const AdminOperation& operation) {
    const std::string title = instance.typeName + "." + operation.name + "()";
    // Shared by the Execute callback and the inputs' store callbacks, which outlast this function.
    // Execute passes whatever the inputs stored last.
    const auto arguments = std::make_shared<AdminArguments>();
    const auto execute = [id = instance.id, invoke = operation.invoke, arguments] {
        if (id.IsAlive()) invoke(*arguments);
    };
    if (operation.parameters.empty()) {
        AppendButton(parent, "Execute " + title, execute);
        return true;
    }

    const auto group = std::make_shared<GroupSegment>(title);
    for (const AdminParameter& parameter : operation.parameters) {
        // The slot is the size before the push below, so the first parameter gets 0 and the second
        // 1. An index is captured, not a reference, because the vector may move its elements as it
        // grows.
        const auto store = [arguments, slot = arguments->size()](const std::any& value) {
            (*arguments)[slot] = value;
        };
        arguments->push_back(parameter.defaultValue);
        try {
            AppendInput(*group, parameter.type, parameter.type.name + " " + parameter.name,
                        parameter.defaultValue, store);
        } catch (...) {
            ReportInvalid(instance, "methodName", operation.name, parameter.type);
            // The group has not been appended to the parent yet, so a half-built one never shows.
            return false;
        }
        group->Units += 1;
    }
    AppendButton(*group, "Execute", execute);
    parent.AppendChild(group);
    return true;
}

bool AppendProperty(UISegment& parent, const Instance& instance, const AdminProperty& property) {
    const auto store = [id = instance.id, set = property.set](const std::any& value) {
        if (id.IsAlive()) set(value);
    };
    // The getter runs inside the try as well, so one that throws is reported like a missing
    // editor. It is read once, when the control is made.
    try {
        AppendInput(parent, property.type, property.type.name + " " + instance.typeName + "." + property.name,
                    property.get(), store);
        return true;
    } catch (...) {
        ReportInvalid(instance, "propertyName", property.name, property.type);
        return false;
    }
}

}  // namespace

bool AppendAdminMembers(UISegment& parent, const Object& instance, const AdminMembers& members) {
    const Instance owner{instance.Id(), SimpleTypeName(typeid(instance))};
    for (const AdminOperation& operation : members.operations) {
        if (!AppendOperation(parent, owner, operation)) return false;
    }
    for (const AdminProperty& property : members.properties) {
        if (!AppendProperty(parent, owner, property)) return false;
    }
    return true;
}
