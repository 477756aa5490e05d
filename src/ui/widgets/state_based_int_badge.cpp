/*
 * Shows a stored number in a label, bare or within a template, and punches the scale on a change.
 * `Start` applies the present value as both old and new, which fills the label without a punch.
 */
#include "ui/widgets/state_based_int_badge.h"

#include <string_view>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace {

constexpr std::string_view kPlaceholder = "{0}";
constexpr float kPunchStrength = 1.5f;
constexpr float kPunchSec = 0.5f;

std::string Filled(std::string text, const std::string& number) {
    // With 5, "{0}/{0}" becomes "5/5"; the loop ends because a number never contains the
    // placeholder.
    for (std::size_t at; (at = text.find(kPlaceholder)) != text.npos;) {
        text.replace(at, kPlaceholder.size(), number);
    }
    return text;
}

}  // namespace

void StateBasedIntBadge::Start() {
    if (!Text) Text = GetObject().Get<Label>();
    // This has to come before the first `Apply`, which overwrites the label's text.
    if (TextTemplate.empty() && Text->text.find(kPlaceholder) != std::string::npos) TextTemplate = Text->text;
    auto& number = StatePropertyRef.StateProperty();
    number.OnChange.Subscribe(*this, [this](int oldValue, int newValue) { Apply(oldValue, newValue); });
    Apply(number.Value(), number.Value());
}

void StateBasedIntBadge::Apply(int oldValue, int newValue) {
    GetObject().SetActive(!HideIfZero || newValue != 0);
    const std::string number = std::to_string(newValue);
    Text->text = TextTemplate.empty() ? number : Filled(TextTemplate, number);
    if (oldValue == newValue) return;
    // A punch ends on the scale it started from, so one begun during another would leave the badge swollen.
    punch_.Kill(Completion::Complete);
    // At a time scale of 2 the punch lasts 1 scaled second, still half a real one.
    punch_ = Tweens::PunchScale(GetObject(), Vec2(kPunchStrength), kPunchSec * Time::Scale(),
                                {.vibrato = 1, .elasticity = 1});
}
