#pragma once

#include <memory>
#include <string>

#include "platform/sdk/sdk.h"

/// The share sheet.
class SharingSdk : public Sdk<SharingSdk> {
public:
    /// Puts the text on the clipboard.
    static std::unique_ptr<SharingSdk> CreateDesktop();

    virtual void ShareText(const std::string& text, const std::string& subject) = 0;
};
