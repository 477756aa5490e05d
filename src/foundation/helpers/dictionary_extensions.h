#pragma once

#include <algorithm>
#include <stdexcept>

/// Helpers over `std::map` and `std::unordered_map`.
namespace DictionaryExtensions {

/// The value under the key, or `defaultValue`; stores nothing.
template <class Map>
Map::mapped_type GetOrDefault(const Map& dict, const typename Map::key_type& key,
                              typename Map::mapped_type defaultValue = {}) {
    const auto found = dict.find(key);
    return found == dict.end() ? defaultValue : found->second;
}

/// The value under the key, made by `newValueCreator` and stored when absent.
template <class Map, class Creator>
Map::mapped_type& GetOrCreate(Map& dict, const typename Map::key_type& key, Creator newValueCreator) {
    const auto found = dict.find(key);
    return found == dict.end() ? dict.emplace(key, newValueCreator()).first->second : found->second;
}

template <class Map>
int GetCount(const Map& dict, const typename Map::key_type& key) {
    return GetOrDefault(dict, key, 0);
}

/// Adds to the counter; its key stays even at 0.
template <class Map>
void IncreaseCount(Map& dict, const typename Map::key_type& key, int increment = 1) {
    dict[key] += increment;
}

/// Lowers the counter and removes its key at 0; throws rather than go below.
template <class Map>
void DecreaseCount(Map& dict, const typename Map::key_type& key, int decrement = 1) {
    const int count = GetCount(dict, key);
    if (count < decrement) throw std::runtime_error("Dictionary counter is decreased below zero");
    if (count == decrement) {
        dict.erase(key);
    } else {
        dict[key] = count - decrement;
    }
}

template <class Map>
void AddToList(Map& dict, const typename Map::key_type& key, typename Map::mapped_type::value_type value) {
    dict[key].push_back(std::move(value));
}

/// Removes the first equal element of the key's list, and the key with the last one.
template <class Map>
void RemoveFromList(Map& dict, const typename Map::key_type& key,
                    const typename Map::mapped_type::value_type& value) {
    const auto entry = dict.find(key);
    if (entry == dict.end()) return;
    auto& list = entry->second;
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
    if (list.empty()) dict.erase(entry);
}

/// A copy of the key's list, empty when the key is absent.
template <class Map>
Map::mapped_type GetSafeList(const Map& dict, const typename Map::key_type& key) {
    return GetOrDefault(dict, key);
}

}  // namespace DictionaryExtensions
