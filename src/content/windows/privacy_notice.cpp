/*
 * Builds the privacy dialog and composes its text from the hosts in the launch settings. The text
 * is put together once, while the dialog is being built, so a host that is set later does not show
 * up in it.
 */
#include "content/windows/privacy_notice.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "platform/launch_settings.h"
#include "screens/ui_system.h"
#include "ui/windows/v_window.h"

namespace {

/// The server's name alone: an address may carry a password.
std::string ServerName(std::string address) {
    // Turns user:password@host:8080/path into host:8080. An address without a double slash is
    // taken to begin with the name.
    if (const auto scheme = address.find("//"); scheme != std::string::npos) address.erase(0, scheme + 2);
    // This cut comes before the search for the @, since a path or query may contain one too.
    address = address.substr(0, address.find_first_of("/?#"));
    // Without an @ the search gives npos, and adding one wraps it to 0, which keeps the whole
    // name.
    return address.substr(address.rfind('@') + 1);
}

// A recipient without a host gets no line. A new recipient needs its own entry here, or the notice
// will not mention it.
std::string WhatIsSent() {
    struct Recipient {
        const char* hostSetting;
        const char* gets;
    };
    constexpr std::array<Recipient, 5> kRecipients{{
        {"events_host",
         "how you play (levels, clicks, ads, purchases, errors), your country, your kind of computer and a "
         "random number for this installation"},
        {"country_host", "your network address, to tell your country"},
        {"config_host", "your country, the game's version and this installation's name"},
        {"spreadsheet_host", "requests for levels"},
        {"deeplink_host", "the links that you share"},
    }};
    std::string text;
    for (const auto& [hostSetting, gets] : kRecipients) {
        const std::string host = LaunchSettings::Host(hostSetting);
        if (!host.empty()) text += fmt::format("{} gets {}.\n", ServerName(host), gets);
    }
    return text.empty() ? "Nothing is sent anywhere.\n" : text;
}

}  // namespace

void AddPrivacyNotice(UISystem& ui) {
    const auto [canvas, panel, title] = Kit::AddDialog(ui.GetObject(), "PrivacyNoticeCanvas",
                                                       Kit::Layer::Privacy, "Your privacy", {640, 880});
    auto& window = canvas.Add<VWindow>();
    ui.PrivacyNoticeCanvas = canvas.Get<Canvas>();

    Kit::AddIcon(panel, "Lock", {0, 285}, 130, Kit::Icon("lock"));
    const std::string text = fmt::format(
        "Your progress and play statistics are kept on this computer.\n\n{}\n"
        "By going on you let the ad, store and marketing services use a random number for this installation. "
        "Here they are only test stand-ins.",
        WhatIsSent());
    // The box spans heights 210 to -250, between the lock, which ends at 220, and the button,
    // which starts at -273. Longer wording has little room to grow.
    AddLabel(panel, "Text", {.position = {0, -20}, .size = {540, 460}}, text, Kit::Body(30));
    Kit::AddButton(panel, "CloseBtn", {.position = {0, -325}, .size = {320, 104}}, {.text = "Got it"})
        .Closes(window, true);
}
