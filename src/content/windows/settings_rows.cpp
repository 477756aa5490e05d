/*
 * Builds three rows of one shape, each tying its toggle to a switch in the shared InfraState, so
 * the settings themselves live there and not in the panel.
 */
#include "content/windows/settings_rows.h"

#include <string>

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"
#include "foundation/state/infra_state.h"
#include "ui/windows/v_window.h"

namespace {

constexpr float kRowHeight = 92;
// From one row's centre to the next: (300 - 92) / 2 = 104. That leaves 12 between rows, and the
// outer rows end exactly at the column's edges, 104 + 46 = 150 from its centre.
constexpr float kRowStep = (kSettingsRowsSize.y - kRowHeight) / 2;

// The title also names the row and its toggle, as in "SoundRow" and "SoundToggle", so new wording
// renames those objects.
void AddSettingRow(GameObject& panel, Vec2 position, const std::string& title, Sprite icon,
                   BoolStateProperty& setting) {
    GameObject& row =
        Kit::AddRow(panel, title + "Row", {.position = position, .size = {kSettingsRowsSize.x, kRowHeight}});
    Kit::AddIcon(row, "Icon", {-184, -2}, 68, std::move(icon));
    AddLabel(row, "Title", {.position = {-25, -2}, .size = {210, 60}}, title, Kit::Body(36, Anchor::kLeft));
    VWindow::BindToggleWithState(
        Kit::AddToggle(row, title + "Toggle", {.position = {158, -2}, .size = {124, 64}}), setting);
}

}  // namespace

void AddSettingsRows(GameObject& panel, Vec2 position) {
    InfraState& infra = InfraState::Instance();
    const Vec2 step{0, kRowStep};
    AddSettingRow(panel, position + step, "Sound", Kit::Icon("sound"), infra.AudioEnabled);
    AddSettingRow(panel, position, "Music", Kit::Icon("music"), infra.MusicEnabled);
    AddSettingRow(panel, position - step, "Haptics", Kit::Icon("haptics"), infra.HapticEnabled);
}
