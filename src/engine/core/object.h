#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Names one object for good: a slot is reused only under a new generation.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// False for the default id and once the object has ended.
    bool IsAlive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point at, or that can own routines, tweens and subscriptions. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

protected:
    /// Ends the object ahead of its destructor: references read as empty and what it owns stops.
    void EndLife();
    /// Ends the object and goes on under a fresh id.
    void RenewLife();

private:
    ObjectId id_;
};

/// An owner for one stretch of an object's life, such as one level or one showing of a window.
class Lifetime final : public Object {
public:
    /// Ends everything that this lifetime owns and starts the next stretch.
    void Renew() { RenewLife(); }
};

/// The owner of whatever lasts until the engine shuts down.
const Object& WholeRun();

/// Thrown on using an empty `Ref`.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("The referenced object is unset or has been destroyed") {}
};

/// A checked reference that may be kept across frames; it reads as empty once its object has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : object_(other.Get()), id_(other.Id()) {}

    /// The object, or null when there is none.
    T* Get() const { return id_.IsAlive() ? object_ : nullptr; }
    ObjectId Id() const { return id_; }
    explicit operator bool() const { return id_.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id_.IsAlive()) throw EmptyRefError();
        return *object_;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    ObjectId id_;
};
