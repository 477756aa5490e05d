#pragma once

#include <utility>

/// The base of a move-only scope type `T` that counts its live scopes.
///
/// `T` acts through public static functions `FirstCreated` and `LastDisposed`, which hide the empty ones
/// here. They are static because they run while the `T` part of a scope does not exist.
template <class T>
class ScopeCounter {
public:
    ScopeCounter(ScopeCounter&& other) noexcept : open_(std::exchange(other.open_, false)) {}
    ScopeCounter& operator=(ScopeCounter&& other) noexcept {
        if (this != &other) {
            Dispose();
            open_ = std::exchange(other.open_, false);
        }
        return *this;
    }

    static int Count() { return count_; }
    static bool Active() { return count_ > 0; }

    /// Closes the scope before its end; later calls do nothing.
    void Dispose() {
        if (std::exchange(open_, false) && --count_ == 0) T::LastDisposed();
    }

    static void FirstCreated() {}
    static void LastDisposed() {}

protected:
    ScopeCounter() {
        if (++count_ != 1) return;
        try {
            T::FirstCreated();
        } catch (...) {
            --count_;  // no destructor runs for a scope that failed to open
            throw;
        }
    }
    ~ScopeCounter() { Dispose(); }

private:
    static inline int count_ = 0;
    bool open_ = true;
};
