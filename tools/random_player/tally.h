#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

/// How often each thing was reached, by kind: `Add("windows", "ShopCanvas")`.
class Tally {
public:
    void Add(const std::string& kind, const std::string& name, std::int64_t times = 1);
    void Add(const Tally& other);
    std::int64_t Count(const std::string& kind, const std::string& name) const;

    /// A missing file holds an empty tally.
    static Tally Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    /// One paragraph for each kind, and one for what was added zero times only.
    std::string Describe() const;

private:
    std::map<std::string, std::map<std::string, std::int64_t>> counts_;
};
