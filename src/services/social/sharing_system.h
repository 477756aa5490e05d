#pragma once

#include <string>

#include "foundation/bootstrap/singleton.h"

/// Shares a text through the device's share sheet.
class SharingSystem final : public SingletonDontDestroy<SharingSystem> {
public:
    /// Off the phone systems it only logs the text.
    void ShareText(const std::string& text, const std::string& subject = "");
};
