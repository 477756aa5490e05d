/*
 * Counts sit in two nested maps, kind first and then name, which `Save` writes as JSON and `Load`
 * reads back. A name added zero times keeps its entry through merging, saving and loading, and
 * this is how `Describe` can list what was not reached.
 */
#include "random_player/tally.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "platform/files.h"

void Tally::Add(const std::string& kind, const std::string& name, std::int64_t times) {
    // Creates a missing entry at 0 first, so `Add("windows", "X", 0)` makes "X" show up under
    // "never".
    counts_[kind][name] += times;
}

void Tally::Add(const Tally& other) {
    for (const auto& [kind, names] : other.counts_) {
        for (const auto& [name, times] : names) Add(kind, name, times);
    }
}

std::int64_t Tally::Count(const std::string& kind, const std::string& name) const {
    const auto names = counts_.find(kind);
    // Looks up without `[]`, which would add the name asked for.
    return names != counts_.end() && names->second.contains(name) ? names->second.at(name) : 0;
}

Tally Tally::Load(const std::filesystem::path& file) {
    Tally tally;
    Json::parse(Files::Read(file).value_or("{}")).get_to(tally.counts_);
    return tally;
}

void Tally::Save(const std::filesystem::path& file) const {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    Files::WriteAtomically(file, Json(counts_).dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string Tally::Describe() const {
    std::string text;
    for (const auto& [kind, names] : counts_) {
        std::vector<std::string> reached;
        std::vector<std::string> missed;
        for (const auto& [name, times] : names) {
            if (times == 0) missed.push_back(name);
            if (times != 0) reached.push_back(fmt::format("{} ({})", name, times));
        }
        text += fmt::format("{}: {}\n", kind, fmt::join(reached, ", "));
        if (!missed.empty()) text += fmt::format("    never: {}\n", fmt::join(missed, ", "));
    }
    return text;
}
