/*
 * Shorthands for tests that look things up on the canvas and type into fields.
 */
#pragma once

#include <string>

#include "driver/actions.h"
#include "engine/canvas/canvas_query.h"
#include "engine/input/input.h"
#include "support/app_test.h"

inline bool Shows(std::string_view nameOrText) {
    return CanvasQuery::Find(nameOrText).has_value();
}

/// Replaces the text of the field with that label.
inline void TypeInto(std::string_view field, const std::string& text) {
    Actions::Click(field);
    // Selecting everything first makes the new text replace the old, and Return submits it.
    Actions::Press({Key::LCtrl, Key::A});
    Input::SendText(text);
    RunFrames();
    Actions::Press({Key::Return});
}
