#pragma once

#include <algorithm>
#include <deque>
#include <vector>

/// A first-in, first-out queue whose head is read and removed in batches.
template <class T>
class RangeQueue {
public:
    int Count() const { return static_cast<int>(list_.size()); }
    void Enqueue(T item) { list_.push_back(std::move(item)); }

    /// Copies of the first `count` items, or of all when there are fewer.
    std::vector<T> PeekRange(int count) const { return {list_.begin(), RangeEnd(count)}; }
    /// Removes the first `count` items, or all when there are fewer.
    void RemoveRange(int count) { list_.erase(list_.begin(), RangeEnd(count)); }

private:
    auto RangeEnd(int count) const { return list_.begin() + std::clamp(count, 0, Count()); }

    std::deque<T> list_;
};
