#pragma once

#include "engine/scene/object_template.h"

/// The hidden developer panel and the frame-time overlay that it switches on.
void AddDeveloperPanel();

/// A scrolling text for the panel's log pages.
ObjectTemplate MakeLogView();
