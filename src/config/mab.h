#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/config_settings.h"
#include "engine/core/json.h"

/// The successes and failures counted for one arm of a bandit.
struct AlphaBeta {
    int alpha = 0;
    int beta = 0;
};

/// One arm: a value's text form, and its counts when there are any.
struct MabVariant {
    std::string name;
    std::optional<AlphaBeta> alphaBeta = {};
};

/// The bandit values that the configuration host gives for the experiments.
struct MabData {
    std::string mab_name;
    std::string segment_name;
    std::string upload_time;
    /// From key to value text to counts.
    DocumentMap<DocumentMap<AlphaBeta>> segment_experiments;
};

void to_json(Json& json, const AlphaBeta& counts);
/// Throws for a negative count.
void from_json(const Json& json, AlphaBeta& counts);
void to_json(Json& json, const MabData& data);
void from_json(const Json& json, MabData& data);

/// Thompson sampling: each arm draws a score from what is known of it, and the best score wins.
namespace Mab {

/// One draw from Beta(alpha + 1, beta + 1).
double Sample(const AlphaBeta& counts);

/// One score; weighted, it is multiplied by the arm's name, which then has to be a number.
double GetBetaVal(const MabVariant& variant, bool isWeighted);

/// The arm with the best score, the earliest on a tie. Throws when there is none.
MabVariant ChooseVariant(const std::vector<MabVariant>& variants, bool isWeighted);

}  // namespace Mab
