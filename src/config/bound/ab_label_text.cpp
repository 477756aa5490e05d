/*
 * Reads one text key at start and overwrites the label only if the text is not empty.
 */
#include "config/bound/ab_label_text.h"

#include "config/bound/config_property_ref.h"
#include "config/rc_base.h"
#include "engine/canvas/label.h"
#include "engine/scene/game_object.h"

void ABLabelText::Start() {
    const Json value = RCBase::GetValue(conf_key);
    // A missing key, a value of another type and an empty text all end up as "", so one test below
    // covers the three.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (!text.empty()) {
        GetObject().Get<Label>().text = text;
    } else {
        // The event name separates the cases again: an empty text sends "ab.empty_key", while null
        // or a number sends "ab.missing_variant".
        WarnOfConfigBinding(value.is_string() ? "ab.empty_key" : "ab.missing_variant",
                            "conf_key: " + conf_key + ", configVal:  not found in Variants. Choosing none.");
    }
}
