/*
 * Builds alerts out of a `SystemSheet`: both functions refuse while the engine is quitting, fill
 * the sheet with texts and buttons, and return the task that gives its answer.
 */
#include "platform/native_alert.h"

#include <utility>

#include "engine/engine.h"
#include "platform/system_sheet.h"

namespace NativeAlert {
namespace {

// An empty title or message adds nothing to the sheet.
SystemSheet& OpenSheet(std::string title, std::string message) {
    SystemSheet& sheet = SystemSheet::Open("NativeAlert");
    if (!title.empty()) sheet.AddTitle(std::move(title));
    if (!message.empty()) sheet.AddText(std::move(message));
    return sheet;
}

}  // namespace

std::optional<Task<int>> Show(std::string title, std::string message) {
    // Tested before a sheet is opened, so that none is left behind without anyone to answer it.
    if (Engine::IsQuitting()) return std::nullopt;
    SystemSheet& sheet = OpenSheet(std::move(title), std::move(message));
    sheet.AddChoice(0, "OkBtn", "OK", SheetButtonLook::Accent);
    return sheet.Answer();
}

std::optional<Task<int>> ShowTwoButtons(std::string title, std::string message, std::string firstCaption,
                                        std::string secondCaption) {
    if (Engine::IsQuitting()) return std::nullopt;
    SystemSheet& sheet = OpenSheet(std::move(title), std::move(message));
    // The numbers are the answers that the caller receives: 0 for the first caption, 1 for the
    // second.
    sheet.AddChoice(0, "CancelBtn", std::move(firstCaption));
    sheet.AddChoice(1, "OkBtn", std::move(secondCaption), SheetButtonLook::Accent);
    return sheet.Answer();
}

}  // namespace NativeAlert
