#pragma once

#include <memory>
#include <utility>

/// Base of every phone-service interface `T`. It holds the one implementation in use, which is
/// `T::CreateDesktop()` until another is installed. Callbacks arrive on the main thread in a later frame.
template <class T>
class Sdk {
public:
    Sdk() = default;
    Sdk(const Sdk&) = delete;
    Sdk& operator=(const Sdk&) = delete;
    virtual ~Sdk() = default;

    static T& Instance() {
        if (!current_) current_ = T::CreateDesktop();
        return *current_;
    }

    /// Puts a phone's implementation, or a test's, in use. Call it before the game starts.
    template <class Implementation>
    static Implementation& Install(std::unique_ptr<Implementation> implementation) {
        Implementation& installed = *implementation;
        current_ = std::move(implementation);
        return installed;
    }

private:
    static inline std::unique_ptr<T> current_;
};
