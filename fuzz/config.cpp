// A configuration document, and the same text as cached settings, sticky values and bandit values.

#include <optional>

#include "config/config_fill.h"
#include "config/remote_config_base.h"
#include "engine/core/random.h"
#include "foundation/edition/config.h"
#include "foundation/edition/v.h"
#include "fuzz.h"
#include "platform/json_text.h"
#include "running_game.h"

namespace {

// Built anew for each call, so that what one reading overlays does not reach the next.
ConfigData BuiltIn() {
    return {.configSettings = {.version = "1.0", .propSettings = V::RemoteConfigBase().PropSettings()}};
}

void Fill(ConfigData data, const MabData* mab = nullptr) {
    ConfigLoadTrace trace;
    // The answer of Accepts is dropped, because a refused fill is a valid outcome here.
    Accepts([&] { FillConfigObject(Config::Type(), data, false, true, trace, mab); });
}

void Apply(const ConfigSettings& settings) {
    // What was accepted is cached, and the next start must be able to read that.
    const Json cached = settings;
    // Compares how many properties there are, so one that gets lost on the way through the cache
    // is noticed.
    Require(cached.get<ConfigSettings>().propSettings.size() == settings.propSettings.size());

    ConfigData data = BuiltIn();
    // Run for the sake of reading a version text from the input; the result is not needed.
    Accepts([&] { CompareVersionStrings(settings.version, data.configSettings.version); });
    data.configSettings.Overlay(settings);
    Fill(std::move(data));
}

}  // namespace

void Fuzz(std::string_view input) {
    EnsureGameIsRunning();
    // Seeded for each input, so that its random choices do not depend on the inputs before it.
    Random::Seed(1);
    const std::optional<Json> document = TryParseJsonText(input);
    if (!document) return;

    // The readings are independent: one document may pass as several kinds, and each that passes
    // is filled in.
    if (ConfigSettings fetched; Accepts([&] { fetched = ConfigSettings::FromDocument(*document); }))
        Apply(fetched);
    if (ConfigSettings cached; Accepts([&] { document->get_to(cached); })) Apply(cached);
    if (MabData mab; Accepts([&] { document->get_to(mab); })) Fill(BuiltIn(), &mab);
    if (StickyValues sticky; Accepts([&] { sticky = ReadDocumentMap<StickyPropertyValue>(*document); })) {
        Fill({.configSettings = BuiltIn().configSettings, .stickyPropertyValues = std::move(sticky)});
    }
}
