#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"

/// The headless game on one sheet, without windows, ads or tutorial, in a data folder that goes with it.
class Workbench {
public:
    /// An empty theme is the edition's own.
    Workbench(std::string_view sheetText, const std::string& theme);
    ~Workbench();

private:
    std::filesystem::path folder_;
    std::optional<App> app_;
};
