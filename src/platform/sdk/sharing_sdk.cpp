/*
 * Shares by placing the text on the clipboard for the player to paste; the subject is ignored.
 */
#include "platform/sdk/sharing_sdk.h"

#include "engine/render/display.h"

namespace {

class DesktopSharingSdk final : public SharingSdk {
public:
    void ShareText(const std::string& text, const std::string&) override { Display::SetClipboardText(text); }
};

}  // namespace

std::unique_ptr<SharingSdk> SharingSdk::CreateDesktop() {
    return std::make_unique<DesktopSharingSdk>();
}
