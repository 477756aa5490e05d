#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/random.h"

/// Helpers over containers. A pick gives a copy of the element, or nothing when there is none to pick.
namespace CollectionExtensions {

template <class Range>
using Element = std::ranges::range_value_t<Range>;

/// The element at that position; nothing for -1.
template <class Range>
std::optional<Element<Range>> ElementAt(const Range& collection, int index) {
    if (index < 0) return std::nullopt;
    return *std::ranges::next(std::ranges::begin(collection), index);
}

/// The position of the first element with the greatest score, or -1.
template <class Range, class Selector>
int MaxIndex(const Range& array, Selector selector) {
    float best = std::numeric_limits<float>::lowest();
    int bestIndex = -1;
    int index = 0;
    for (const auto& element : array) {
        if (const auto score = static_cast<float>(std::invoke(selector, element)); score > best) {
            best = score;
            bestIndex = index;
        }
        ++index;
    }
    return bestIndex;
}

/// The first element with the greatest score.
template <class Range, class Selector>
std::optional<Element<Range>> MaxBy(const Range& array, Selector selector) {
    return ElementAt(array, MaxIndex(array, selector));
}

/// The first element with the smallest score.
template <class Range, class Selector>
std::optional<Element<Range>> MinBy(const Range& list, Selector selector) {
    return MaxBy(list,
                 [&](const auto& element) { return -static_cast<float>(std::invoke(selector, element)); });
}

/// A uniformly chosen element.
template <class Range>
std::optional<Element<Range>> Random(const Range& collection) {
    const auto count = static_cast<int>(std::ranges::distance(collection));
    return ElementAt(collection, count == 0 ? -1 : ::Random::Range(0, count));
}

/// A position chosen in proportion to its int or float weight; throws when no weight is positive.
template <class Range, class WeightGetter>
int WeightedRandomIndex(const Range& collection, WeightGetter weightGetter) {
    if (std::ranges::empty(collection))
        throw std::runtime_error("Can't pick a random index in an empty collection");
    using Weight = std::decay_t<std::invoke_result_t<WeightGetter, const Element<Range>&>>;
    Weight total = 0;
    for (const auto& element : collection) total += std::invoke(weightGetter, element);
    const Weight draw = ::Random::Range(Weight{0}, total);

    Weight sum = 0;
    int index = 0;
    int lastPositive = -1;
    for (const auto& element : collection) {
        const Weight weight = std::invoke(weightGetter, element);
        sum += weight;
        if (weight > 0) lastPositive = index;
        if (weight > 0 && sum > draw) break;
        ++index;
    }
    if (lastPositive < 0) throw std::runtime_error("Can't pick a random index without a positive weight");
    return lastPositive;
}

template <class Range, class WeightGetter>
std::optional<Element<Range>> WeightedRandom(const Range& collection, WeightGetter weightGetter,
                                             bool returnDefaultIfCollectionEmpty = false) {
    if (returnDefaultIfCollectionEmpty && std::ranges::empty(collection)) return std::nullopt;
    return ElementAt(collection, WeightedRandomIndex(collection, weightGetter));
}

/// Every item once, after all that it depends on; otherwise in the given order. Without `throwOnCycle`, the
/// edge that closes a cycle is ignored.
template <class Range, class DependencyGetter>
std::vector<Element<Range>> SortTopologically(const Range& collection, DependencyGetter dependencyGetter,
                                              bool throwOnCycle = true) {
    std::vector<Element<Range>> sorted;
    std::map<Element<Range>, bool> isPlaced;
    const auto visit = [&](const auto& self, const Element<Range>& item) -> void {
        const auto [entry, firstVisit] = isPlaced.emplace(item, false);
        if (!firstVisit) {
            if (throwOnCycle && !entry->second) throw std::runtime_error("Cyclic dependency found");
            return;
        }
        for (const auto& dependency : dependencyGetter(item)) self(self, dependency);
        entry->second = true;
        sorted.push_back(item);
    };
    for (const auto& item : collection) visit(visit, item);
    return sorted;
}

template <class Set, class Range>
void AddRange(Set& hashSet, const Range& range) {
    for (const auto& element : range) hashSet.insert(element);
}

template <class Queue, class Range>
void EnqueueRange(Queue& queue, const Range& range) {
    for (const auto& element : range) queue.push(element);
}

template <class Range>
std::unordered_set<Element<Range>> ToHashSet(const Range& collection) {
    return {std::ranges::begin(collection), std::ranges::end(collection)};
}

template <class Range>
std::queue<Element<Range>> ToQueue(const Range& source) {
    std::queue<Element<Range>> queue;
    EnqueueRange(queue, source);
    return queue;
}

/// Groups the elements' values by their keys, each list in the elements' order.
template <class Range, class KeyGetter, class ValueGetter>
auto ToDictionaryOfLists(const Range& list, KeyGetter keyGetter, ValueGetter valueGetter) {
    using Key = std::decay_t<std::invoke_result_t<KeyGetter, const Element<Range>&>>;
    using Value = std::decay_t<std::invoke_result_t<ValueGetter, const Element<Range>&>>;
    std::map<Key, std::vector<Value>> lists;
    for (const auto& element : list)
        lists[std::invoke(keyGetter, element)].push_back(std::invoke(valueGetter, element));
    return lists;
}

template <class Range, class Action>
void ForEach(Range&& collection, Action action) {
    std::ranges::for_each(collection, action);
}

/// A lazy view of `collection` that throws `errorGen(position)` on reaching an element in error.
template <class Range, class Predicate, class ErrorGen>
auto ThrowIf(const Range& collection, Predicate errorPredicate, ErrorGen errorGen) {
    return std::views::iota(0, static_cast<int>(std::ranges::distance(collection))) |
           std::views::transform([&collection, errorPredicate, errorGen](int position) {
               const Element<Range> element = *ElementAt(collection, position);
               if (errorPredicate(element)) throw std::runtime_error(errorGen(position));
               return element;
           });
}

/// The view would outlive a temporary collection.
template <class Range, class Predicate, class ErrorGen>
void ThrowIf(const Range&&, Predicate, ErrorGen) = delete;

/// 0 for an empty collection.
template <class Range>
float AverageOrDefault(const Range& col) {
    double sum = 0;
    for (const float value : col) sum += value;
    return std::ranges::empty(col) ? 0 : static_cast<float>(sum / std::ranges::distance(col));
}

}  // namespace CollectionExtensions

namespace ListExtensions {

/// Shuffles in place, from the engine's random source so that a seeded run repeats.
template <class List>
void Shuffle(List& list) {
    std::ranges::shuffle(list, Random::Generator());
}

}  // namespace ListExtensions
