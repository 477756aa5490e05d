/*
 * Builds the developer panel page of a state from its live properties. A single value becomes an
 * input, a dictionary becomes a group of rows, and a sub-state becomes a button that opens its own
 * page. Edits to existing values go straight to the property, while a new dictionary entry stays a
 * draft until "Set" is pressed. The callbacks hold references to properties and pointers to
 * states, so these must outlive the page.
 */
#include <any>
#include <memory>

#include "foundation/state/dict_state_property.h"
#include "foundation/state/state_base.h"
#include "ui/devpanel/admin_canvas.h"
#include "ui/devpanel/page_segment.h"
#include "ui/devpanel/ui_segment_extensions.h"

using UISegmentExtensions::AppendButton;
using UISegmentExtensions::AppendInput;
using UISegmentExtensions::AppendRow;

namespace {

/// In screen units.
constexpr float kRowHeight = 44;
/// A dictionary's frame, its row for a new entry and its "Clear" button.
constexpr int kUnitsBesideEntries = 3;
/// Widths, in those of the button that ends the row.
constexpr float kEntryUnits = 5;
// Adds up with kNewValueUnits to kEntryUnits (2 + 3 = 5), so both kinds of row have the same total
// width. Change the three together.
constexpr float kNewKeyUnits = 2;
constexpr float kNewValueUnits = 3;

void AppendSingle(UISegment& page, SingleStatePropertyBase& property) {
    // FromInputValue has to yield the property's own type, since SetValueAsObject throws on
    // another one.
    AppendInput(page, InputType::Of(property.PropertyType()), property.Name(),
                ToInputValue(property.ValueAsObject()),
                [&property](const std::any& value) { property.SetValueAsObject(FromInputValue(value)); });
}

void AppendEntry(UISegment& page, UISegment& row, DictStateProperty& dict, const StateValue& key,
                 const StateValue& value) {
    // The key is copied because the parameter refers to the caller's loop element, while this
    // callback runs later, on an edit.
    const auto store = [&dict, key](const std::any& edited) {
        dict.SetValueAsObject(key, FromInputValue(edited));
    };
    AppendInput(row, InputType::Of(dict.ValueType()), StateValueToString(key, dict.KeyType()),
                ToInputValue(value), store)
        .Units = kEntryUnits;
    // Unlike an edit, a removal changes the set of rows, so the page is invalidated as well.
    AppendButton(row, "Remove", [&page, &dict, key] {
        dict.RemoveAsObject(key);
        page.Invalidate();
    });
}

void AppendNewEntry(UISegment& page, UISegment& row, DictStateProperty& dict) {
    const auto appendDraft = [&row](const StateValueType& type, const StateValue& initial, float units) {
        // Shared by the input's callback and the "Set" button, which keep the draft alive after
        // this function has returned.
        const auto draft = std::make_shared<StateValue>(initial);
        const auto store = [draft](const std::any& edited) { *draft = FromInputValue(edited); };
        AppendInput(row, InputType::Of(type), "", ToInputValue(initial), store).Units = units;
        return draft;
    };
    const auto key = appendDraft(dict.KeyType(), dict.GetInitialKeyObject(), kNewKeyUnits);
    const auto value = appendDraft(dict.ValueType(), dict.GetInitialValueObject(), kNewValueUnits);
    // An untouched draft still holds its initial value, so pressing this at once passes the
    // dictionary's initial key and value.
    AppendButton(row, "Set", [&page, &dict, key, value] {
        dict.SetValueAsObject(*key, *value);
        page.Invalidate();
    });
}

void AppendDictionary(UISegment& page, DictStateProperty& dict) {
    UISegment& group = page.AppendChild(std::make_shared<GroupSegment>(dict.Name()));
    // Follows the count at the time of filling: 4 entries give 4 + 3 = 7 units.
    group.Units = static_cast<float>(dict.Count() + kUnitsBesideEntries);
    for (const auto& [key, value] : dict.ItemsAsObjectPairs())
        AppendEntry(page, AppendRow(group), dict, key, value);
    AppendNewEntry(page, AppendRow(group), dict);
    AppendButton(group, "Clear", [&page, &dict] {
        dict.Clear();
        page.Invalidate();
    });
}

void FillPage(UISegment& page, const StateBase& state) {
    for (StatePropertyBase* property : state.StateProperties()) {
        if (auto* single = dynamic_cast<SingleStatePropertyBase*>(property)) AppendSingle(page, *single);
        if (auto* dict = dynamic_cast<DictStateProperty*>(property)) AppendDictionary(page, *dict);
    }
    // Adds just a button for each sub-state. The page behind it is created on a press, so the tree
    // is not expanded up front.
    for (StateBase* subState : state.SubStates()) subState->AddAdminUIPanelTo(page);
}

}  // namespace

void StateBase::AddAdminUIPanel() {
    AddAdminUIPanelTo(AdminCanvas::instance().InfraSeg());
}

void StateBase::AddAdminUIPanelTo(UISegment& uiSegment) {
    // Each press creates a new page, and the fill callback reads the properties when it runs.
    AppendButton(uiSegment, "Show " + name_, [this] {
        AdminCanvas::instance().ShowModal(std::make_shared<PageSegment>(
            name_, kRowHeight, [this](UISegment& page) { FillPage(page, *this); }));
    });
}
