/*
 * Scores bandit arms by random draws and picks the highest, and converts counts and experiment
 * tables to and from JSON. Reading rejects negative counts, which keeps the gamma shapes drawn
 * from them at 1 or more. ChooseVariant scores arms through GetBetaVal, which draws through
 * Sample, so repeated calls can choose differently.
 */
#include "config/mab.h"

#include <random>
#include <stdexcept>

#include "config/config_value.h"
#include "engine/core/random.h"
#include "foundation/helpers/collection_extensions.h"
#include "platform/number_text.h"

namespace {

int ReadCount(const Json& counts, const char* name) {
    // A missing count reads as 0.
    const int count = ConfigValue::Convert(counts.value(name, Json(0)), ConfigValueType::Int);
    if (count < 0) throw std::runtime_error(std::string("A bandit's ") + name + " is negative");
    return count;
}

double SampleGamma(double shape) {
    return std::gamma_distribution<double>(shape)(Random::Generator());
}

}  // namespace

void to_json(Json& json, const AlphaBeta& counts) {
    json = {{"alpha", counts.alpha}, {"beta", counts.beta}};
}

void from_json(const Json& json, AlphaBeta& counts) {
    counts = {ReadCount(json, "alpha"), ReadCount(json, "beta")};
}

void to_json(Json& json, const MabData& data) {
    json = {{"mab_name", data.mab_name},
            {"segment_name", data.segment_name},
            {"upload_time", data.upload_time},
            {"segment_experiments", data.segment_experiments}};
}

void from_json(const Json& json, MabData& data) {
    data.mab_name = ConfigValue::ToText(json.value("mab_name", Json()));
    data.segment_name = ConfigValue::ToText(json.value("segment_name", Json()));
    data.upload_time = ConfigValue::ToText(json.value("upload_time", Json()));
    for (const auto& [key, arms] : json.at("segment_experiments").get_ref<const Json::object_t&>()) {
        data.segment_experiments[key] = ReadDocumentMap<AlphaBeta>(arms);
    }
}

namespace Mab {

double Sample(const AlphaBeta& counts) {
    // For two gamma draws of equal scale, X / (X + Y) follows a beta distribution. Counts of 3 and
    // 1 give shapes 4 and 2, so the scores average 4 / 6, about 0.67.
    const double successes = SampleGamma(counts.alpha + 1.0);
    const double failures = SampleGamma(counts.beta + 1.0);
    return successes / (successes + failures);
}

double GetBetaVal(const MabVariant& variant, bool isWeighted) {
    // An arm without counts uses 0 and 0, which makes its draw uniform between 0 and 1, so it
    // still has a chance to win.
    const double sample = Sample(variant.alphaBeta.value_or(AlphaBeta()));
    if (!isWeighted) return sample;
    const auto weight = NumberText::ParseDouble(variant.name);
    if (!weight) throw std::runtime_error("The bandit value '" + variant.name + "' is not a number");
    // A draw of 0.2 for "10" scores 2 and beats a draw of 0.9 for "1".
    return sample * *weight;
}

MabVariant ChooseVariant(const std::vector<MabVariant>& variants, bool isWeighted) {
    const auto best = CollectionExtensions::MaxBy(
        variants, [isWeighted](const MabVariant& arm) { return GetBetaVal(arm, isWeighted); });
    if (!best) throw std::runtime_error("The bandit has no value to choose");
    return *best;
}

}  // namespace Mab
