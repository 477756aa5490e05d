/*
 * Builds the developer page on which experiment values can be switched. A button in the admin
 * canvas opens a modal page, whose fill function asks ConfigPanelEntries for the rows and turns
 * each into a toggle or a selector. Both hand the new value to ChangeExperimentValue. The
 * callbacks keep a plain reference to the engine, so it must outlive the panel.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/config_panel.h"
#include "config/config_value.h"
#include "config/remote_config_base.h"
#include "engine/engine.h"
#include "ui/devpanel/admin_canvas.h"
#include "ui/devpanel/admin_ui_style.h"
#include "ui/devpanel/button_segment.h"
#include "ui/devpanel/page_segment.h"
#include "ui/devpanel/ui_segment_extensions.h"

using UISegmentExtensions::AppendBoolInput;
using UISegmentExtensions::AppendButton;
using UISegmentExtensions::AppendListSelect;

namespace {

/// In screen units; room for the second line that names a removed value.
constexpr float kRowHeight = 54;
constexpr char kNothingToChoose[] = "Nothing can be chosen: every setting has a single value.";

// The closure owns the text because it draws after this function has returned.
void AppendNote(UISegment& page, std::string text) {
    page.AppendChild(UISegment::Create({.drawElem = [text = std::move(text)](const GuiRect& rect) {
        Gui::Label(rect, text, AdminUIStyle::LabelStyle);
    }}));
}

void AppendEntry(UISegment& page, RemoteConfigBase& engine, const ConfigPanelEntry& entry) {
    if (entry.current.is_boolean()) {
        AppendBoolInput(page, entry.label, entry.current.get<bool>(),
                        [&engine, key = entry.key](bool value) { engine.ChangeExperimentValue(key, value); });
        return;
    }
    // The selector shows texts but reports an index, which leads back to the original JSON value.
    // Both lists must therefore keep the same order. The callback copies the entry, since the
    // caller's vector is gone by the time of a click.
    std::vector<std::string> choices;
    choices.reserve(entry.choices.size());
    for (const Json& choice : entry.choices) choices.push_back(ConfigValue::ToText(choice));
    AppendListSelect(page, entry.label, std::move(choices), ConfigValue::ToText(entry.current),
                     [&engine, entry](const std::string&, int index) {
                         engine.ChangeExperimentValue(entry.key, entry.choices[index]);
                     });
}

}  // namespace

void RemoteConfigBase::AddAdminUIPanel() {
    // The entries are read when the page is filled, not when the button is added, so they show the
    // values of that moment.
    const auto fill = [this](UISegment& page) {
        const std::vector<ConfigPanelEntry> entries = ConfigPanelEntries(*this);
        for (const ConfigPanelEntry& entry : entries) AppendEntry(page, *this, entry);
        if (entries.empty()) AppendNote(page, kNothingToChoose);
        page.AppendChild(std::make_shared<ButtonSegment>(
            "Close to apply changes", [] { Engine::Quit(); }, ButtonOptions{.fitText = true}));
    };
    AppendButton(AdminCanvas::instance().InfraSeg(), "Show Config", [fill] {
        AdminCanvas::instance().ShowModal(
            std::make_shared<PageSegment>("Config", kRowHeight, fill, PageRows::Pack));
    });
}
