/*
 * Reads bool keys once, in `Start`, and applies the result to the object or to one of its
 * components. A later change of a key has no effect here.
 */
#include "config/bound/ab_enable.h"

#include <algorithm>

#include "config/bound/config_property_ref.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace {

// An unknown or non-bool key counts as off, and `GetValue` warns about it.
bool IsOn(const std::string& key) {
    return BoolConfigPropertyRef{{key}}.GetValue(false);
}

}  // namespace

bool ABAllKeys::ReadKeys() const {
    // A single key takes precedence, and `conf_keys` is then not read at all.
    if (!conf_key.empty()) return IsOn(conf_key);
    // Every key is read, so that each faulty one is reported.
    return std::ranges::count_if(conf_keys, IsOn) == std::ssize(conf_keys);
}

void ABCanvasEnable::Start() {
    GetObject().Get<Canvas>().SetEnabled(ReadKeys());
}

void ABButtonEnable::Start() {
    GetObject().SetActive(ReadKeys());
}

bool ABOneKey::ReadKey() const {
    // The inversion also applies to the fallback: an unknown key reads as false, so with
    // `NotValue` set the result is true.
    return IsOn(conf_key) != NotValue;
}

void ABRendererEnabled::Start() {
    GetObject().Get<Renderer>().SetEnabled(ReadKey());
}

void ABLabelEnabled::Start() {
    GetObject().Get<Label>().SetEnabled(ReadKey());
}
